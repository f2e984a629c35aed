package com.zevodezade.lib;

import fixture.Calls;

/** Every upload fails, so that the game's next pass shows what it was told. */
public final class GameService {
    private static native void onPlatformUploadScoreFinished(String id, long score, boolean ok);
    private static native void onPlatformUploadAchievementFinished(String id, boolean ok);

    public static void showAllLeaderboards() { Calls.note(); }
    public static void showLeaderboard(String id) { Calls.note(id); }
    public static void showAchievements() { Calls.note(); }

    public static void uploadScore(String id, long score) {
        Calls.note(id, score);
        Calls.answer(() -> onPlatformUploadScoreFinished(id, score, false));
    }

    public static void unlockAchievement(String id) {
        Calls.note(id);
        Calls.answer(() -> onPlatformUploadAchievementFinished(id, false));
    }
}
