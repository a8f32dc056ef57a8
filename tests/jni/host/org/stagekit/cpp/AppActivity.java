package org.stagekit.cpp;

import java.lang.ref.WeakReference;
import org.stagekit.lib.Calls;

/** It lacks "hideMore" on purpose, and "mainScreenFalse" throws. */
public class AppActivity {
    private static WeakReference<AppActivity> lastResult = new WeakReference<>(null);

    private static AppActivity answer(String method) {
        // Within one native call, only a local reference that was not deleted keeps the last result alive.
        System.gc();
        Calls.note(lastResult.get() == null ? method : method + " after a leaked reference");
        AppActivity result = new AppActivity();
        lastResult = new WeakReference<>(result);
        return result;
    }

    public static AppActivity getInstance() { return answer("getInstance"); }
    public static AppActivity showMore() { return answer("showMore"); }
    public static AppActivity mainScreenTrue() { return answer("mainScreenTrue"); }
    public static AppActivity getAd() { return answer("getAd"); }

    public static AppActivity mainScreenFalse() {
        answer("mainScreenFalse");
        throw new IllegalStateException("a host with a fault");
    }

    public static void call_multilang(String id) { Calls.note("call_multilang", id); }

    public void adshow() { Calls.note("adshow"); }
}
