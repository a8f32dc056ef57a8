package org.stagekit.lib;

public class StagekitGoogleAnalytics {
    public static void setTrackerWithTrackingId(String id) { Calls.note("setTracker", id.matches("[A-Z]{2}-\\d{8}-\\d")); }
    public static void sendScreen(String name) { Calls.note("sendScreen", name); }
    public static void setTrackUncaughtExceptions(boolean on) { Calls.note("setTrackUncaughtExceptions", on); }
    public static void setDispatchInterval(int interval) { Calls.note("setDispatchInterval", interval); }
    public static void setCustomDimension(int index, String value) { Calls.note("setCustomDimension", index, value); }

    public static void sendEvent(String category, String action, String label, int value) {
        Calls.note("sendEvent", category, action, label, value);
    }
}
