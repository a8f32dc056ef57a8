package org.stagekit.lib;

/**
 * Runs the game from a Java host that has loaded the library. The thread that calls {@link #start} becomes
 * the game's thread, and must be the one that calls everything else here.
 */
public final class Stagekit {
    public static final int BACK_KEY = 6;

    private Stagekit() {}

    /** Launches the game in a window of the given shape. Throws IllegalStateException when there can be none. */
    public static native void start(String assets, String data, String language, int shapeWidth, int shapeHeight);

    /** Runs one frame of 1/60 s. Returns false once the window has been closed. */
    public static native boolean advance();

    public static native void draw();

    // Points are in design units, with the origin at the bottom left.
    public static native void touchDown(float x, float y);

    public static native void touchMove(float x, float y);

    public static native void touchUp(float x, float y);

    public static native void keyUp(int keyCode);

    public static native void enterBackground();

    public static native void enterForeground();

    public static native void stop();
}
