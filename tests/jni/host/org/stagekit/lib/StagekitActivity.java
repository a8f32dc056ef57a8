package org.stagekit.lib;

public class StagekitActivity {
    public static void showInterstitialAd() { Calls.note("showInterstitialAd"); }
    public static void showMessage(String text, String title) { Calls.note("showMessage", text, title); }
}
