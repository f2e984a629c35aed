package com.zevodezade.lib.tracker;

import fixture.Calls;

public final class EventTracker {
    public static void trackEvent(String name) { Calls.note(name); }
    public static void trackEvent(String name, String value) { Calls.note(name, value); }
    public static void trackEvent(String name, String a, String b) { Calls.note(name, a, b); }
    public static void trackEvent(String name, String a, String b, String c, String d) { Calls.note(name, a, b, c, d); }
    public static void trackSumValue(String name, double value) { Calls.note(name, value); }
    public static void trackPurchase(double amount, double price) { Calls.note(amount, price); }
    public static void trackPurchase(String item, int count, double a, double price) { Calls.note(item, count, a, price); }
    public static void trackPlayerLevel(int level) { Calls.note(level); }
    public static void trackLimitStageStart(String stage) { Calls.note(stage); }
    public static void trackLimitStageSuccess(String stage) { Calls.note(stage); }
    public static void trackLimitStageFailed(String stage) { Calls.note(stage); }
    public static void trackLimitUseItems(String item, int count, double value) { Calls.note(item, count, value); }
    public static void trackLimitBuyItems(String item, int count, double value) { Calls.note(item, count, value); }
    public static void trackLimitGetItems(String item, int count, double value) { Calls.note(item, count, value); }
    public static void trackLimitGetCoins(double value) { Calls.note(value); }
}
