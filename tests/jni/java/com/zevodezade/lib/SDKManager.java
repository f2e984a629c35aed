package com.zevodezade.lib;

import fixture.Calls;

public final class SDKManager {
    public static boolean getNetworkState() { return true; }
    public static boolean isAutoSyncTime() { return true; }
    public static int getVersionCode() { return 42; }
    public static String getVersionName() { return "4.2"; }
    public static String getSystemLanguage() { return "en_US"; }
    public static String getCountry() { return "US"; }
    public static String getDeviceID() { return "device"; }
    public static void setClipboardText(String text) { Calls.note(text); }
    public static void goAppStore(String link) { Calls.note(link); }
    public static void goAppStore() { Calls.note(); }
    public static void removeSplash() { Calls.note(); }

    // One method for each of the calls by name that no named operation uses.
    public static boolean isYes(String text) { return text.equals("yes"); }
    public static void set(int value) { Calls.note(value); }
    public static void set(int first, int second) { Calls.note(first, second); }
    public static void set(boolean value) { Calls.note(value); }
    public static void set(String first, String second) { Calls.note(first, second); }
}
