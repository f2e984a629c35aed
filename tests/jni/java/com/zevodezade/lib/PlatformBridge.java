package com.zevodezade.lib;

public final class PlatformBridge {
    public static native int getNativeInt(String name, int arg, String extra);
    public static native boolean getNativeBool(String name, int arg, String extra);
    public static native String getNativeString(String name, int arg, String extra);
    public static native void callNativeVoid(String name, int arg, String extra);

    /** Asks one name in every table, with an emoji and with null. */
    public static String askAll(String name) {
        callNativeVoid(name, 1, null);
        return getNativeInt(name, 2, "🙂") + " " + getNativeBool(name, 3, null) + " [" + getNativeString(name, 4, "🙂") + "]";
    }
}
