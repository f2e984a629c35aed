package com.zevodezade.lib;

import fixture.Calls;

/** Every write succeeds, and every read gives what the game knows of the cloud id "me". */
public final class DataSync {
    private static native void onLoginStatusChange(boolean isLogin);
    private static native void onReadUserDataFinished(int id, long version, String data);
    private static native void onWriteUserDataFinished(int id, boolean ok);
    private static native void saveDataSyncIdToPlatformId(String dataSyncId, String platformId);
    private static native String readDataSyncIdToPlatformId(String dataSyncId);

    public static void login() {
        Calls.answer(() -> {
            saveDataSyncIdToPlatformId("me", "Zoë");
            onLoginStatusChange(true);
        });
    }

    public static void logout() { Calls.note(); }
    public static void cancelPlatformWrite() { Calls.note(); }
    public static void writeUserData(int id, long version, String data) { Calls.note(id, version, data); wrote(id); }
    public static void readUserData(int id) { Calls.note(id); read(id); }
    public static void readUserDataVersion(int id) { Calls.note(id); }
    public static void readOtherUserData(int id, String player) { Calls.note(id, player); }
    public static void pushOtherUserRequest(int id, String player, int type, String json) { Calls.note(id, player, type, json); }
    public static void clearAndReadUserRequest(int id, int type) { Calls.note(id, type); }
    public static void deleteUserRequest(int id, int type, String key) { Calls.note(id, type, key); }

    private static void wrote(int id) { Calls.answer(() -> onWriteUserDataFinished(id, true)); }

    private static void read(int id) {
        Calls.answer(() -> onReadUserDataFinished(id, 5_000_000_000L, readDataSyncIdToPlatformId("me")));
    }
}
