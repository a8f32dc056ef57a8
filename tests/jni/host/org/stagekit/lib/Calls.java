package org.stagekit.lib;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** What the game has asked of the host, and on which thread. */
public final class Calls {
    private static final List<String> calls = new ArrayList<>();

    public static synchronized void note(String method, Object... arguments) {
        String thread = Thread.currentThread().getName();
        calls.add(method + (arguments.length > 0 ? Arrays.toString(arguments) : "")
                + (thread.equals("main") ? "" : " on " + thread));
    }

    public static synchronized List<String> take() {
        List<String> taken = List.copyOf(calls);
        calls.clear();
        return taken;
    }
}
