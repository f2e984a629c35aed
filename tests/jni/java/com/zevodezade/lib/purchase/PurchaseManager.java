package com.zevodezade.lib.purchase;

import fixture.Calls;

public final class PurchaseManager {
    private static native void onPlatformPayResult(int index, boolean ok, boolean secondFlag, String message);
    private static native void responseOfPlatformNotConsumedPurchaseInfos(int code, String answer);

    public static void platformPay(int index, String itemID, boolean canConsume) {
        Calls.note(index, itemID, canConsume);
        Calls.answer(() -> onPlatformPayResult(index, true, false, "Paid 🙂"));
    }

    public static void requestPlatformNotConsumedPurchaseInfos() {
        Calls.answer(() -> responseOfPlatformNotConsumedPurchaseInfos(0, "[{\"productId\": \"no_ads\"}]"));
    }
}
