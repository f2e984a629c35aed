package com.zevodezade.lib.ads;

import com.zevodezade.lib.PlatformBridge;
import fixture.Calls;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;

/** Every ad loads, and is watched to its end. */
public final class AdsGroupController {
    private static final Set<String> loaded = ConcurrentHashMap.newKeySet();

    private static native void initNative();

    public static void start() { Calls.answer(AdsGroupController::initNative); }

    public static void doAdsInit(int platform, int type, String appID) { Calls.note(platform, type, appID); }
    public static boolean isAdsReady(int platform, int type, String placement) { return loaded.contains(placement); }
    public static void destroyAds(int platform, int type, String placement) { Calls.note(platform, type, placement); }
    public static void doAdsClose(int platform, int type, String placement) { Calls.note(platform, type, placement); }
    public static void setAdsMuted(boolean muted) { Calls.note(muted); }

    public static void loadAds(int platform, int type, String placement) {
        loaded.add(placement);
        Calls.answer(() -> PlatformBridge.callNativeVoid("onAdsReady", 0, placement));
    }

    public static void showAds(int platform, int type, int key, String placement) {
        Calls.note(platform, type, key, placement);
        loaded.remove(placement);
        Calls.answer(() -> PlatformBridge.callNativeVoid("onAdsClosed", key, "1"));
    }
}
