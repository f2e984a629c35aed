package com.zevodezade.lib.signin;

import fixture.Calls;

public final class SignInFacebook {
    private static native void onLoginResult(boolean ok, String token);

    public static void login() { Calls.answer(() -> onLoginResult(true, "token")); }
    public static void logout() { Calls.note(); }
    public static boolean isLogin() { return true; }
    public static String reloadUserGraph() { return "7\tZoë Pumlet\tZoë"; }
}
