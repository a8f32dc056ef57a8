package com.quenfold.stagekit.jni;

import org.stagekit.lib.Calls;

public class AndroidJNI {
    public static native void ScaleMyView(String percent);
    public static native void isAdColonyAdAvailable();
    public static native void AdColonyVideoShown();
    public static native void saveShareCallback();

    public static void SaveImageAndroidJNI(String file) { Calls.note("SaveImageAndroidJNI", file); }
    public static void SaveImageToGallery(String file) { Calls.note("SaveImageToGallery", file); }
}
