package org.stagekit.lib;

public class StagekitGLSurfaceView {
    public static void multitouchoff() { Calls.note("multitouchoff"); }
}
