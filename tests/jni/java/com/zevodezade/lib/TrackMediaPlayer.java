package com.zevodezade.lib;

import fixture.Calls;

public final class TrackMediaPlayer {
    public static int preloadEffect(int track, String path) { Calls.note(track, path); return 7; }
    public static int playEffect(int track, int soundId) { Calls.note(track, soundId); return 8; }
    public static void stopTrack(int track) { Calls.note(track); }
}
