import com.quenfold.stagekit.jni.AndroidJNI;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import org.stagekit.lib.Calls;
import org.stagekit.lib.Stagekit;

/** Loads the real library and plays the first screens. Arguments: library, probe library, assets, data. */
public class HostTest {
    private static native void callWhatNoScreenCalls(String data);

    private static void expect(String... calls) {
        List<String> made = Calls.take();
        if (!made.equals(List.of(calls))) throw new AssertionError("expected " + List.of(calls) + " but got " + made);
    }

    private static void expectThrows(Class<? extends RuntimeException> type, Runnable call) {
        try {
            call.run();
        } catch (RuntimeException thrown) {
            if (type.isInstance(thrown)) return;
            throw new AssertionError("expected " + type.getSimpleName() + " but got " + thrown);
        }
        throw new AssertionError("expected " + type.getSimpleName() + " but nothing was thrown");
    }

    private static void refusesWhatItCannotStart(String assets, Path data) {
        String folder = data.toString();
        expectThrows(IllegalArgumentException.class, () -> Stagekit.start(assets, folder, "de", 0, 0));
        expectThrows(IllegalArgumentException.class, () -> Stagekit.start(assets, folder, "de", 3, -5));
        expectThrows(IllegalArgumentException.class, () -> Stagekit.start(assets, null, "de", 3, 5));
        expectThrows(IllegalStateException.class, Stagekit::advance);  // nothing was started
        expect();
    }

    /** The stage's window and drawing belong to the thread that started it. */
    private static void takesCallsOnlyFromItsOwnThread() throws Exception {
        List<Runnable> calls = List.of(Stagekit::advance, Stagekit::draw, () -> Stagekit.touchDown(1, 1),
                () -> Stagekit.touchMove(1, 1), () -> Stagekit.touchUp(1, 1),
                () -> Stagekit.keyUp(Stagekit.BACK_KEY), Stagekit::enterBackground, Stagekit::enterForeground,
                Stagekit::stop);
        AssertionError[] failure = {null};
        Thread other = new Thread(() -> {
            try {
                for (Runnable call : calls) expectThrows(IllegalStateException.class, call);
            } catch (AssertionError error) {
                failure[0] = error;
            }
        });
        other.start();
        other.join();
        if (failure[0] != null) throw failure[0];
        expect();
        run(0.1);  // still running, for its own thread
    }

    private static void run(double seconds) {
        for (long frames = Math.round(seconds * 60); frames > 0; --frames) Stagekit.advance();
        Stagekit.draw();
    }

    private static void tap(float x, float y) {
        Stagekit.touchDown(x, y);
        Stagekit.touchMove(x, y);
        Stagekit.touchUp(x, y);
    }

    private static void playTheFirstScreens() {
        expect("call_multilang[10]", "setTracker[true]");
        Stagekit.keyUp(Stagekit.BACK_KEY);
        expect("getInstance");

        tap(398, 236);
        run(1.1);
        expect("sendScreen[zennavora : MainScreen]", "mainScreenFalse", "mainScreenTrue", "showMore");

        tap(399, 155);
        run(1.6);
        expect("sendScreen[zennavora : LevelScreen]", "mainScreenFalse", "showMore", "showInterstitialAd");

        tap(304, 738);
        run(1);
        expect("multitouchoff", "mainScreenFalse", "sendScreen[zennavora : HairSalon]");
    }

    private static void callBackFromAnotherThread(Path settings) throws Exception {
        Thread other = new Thread(() -> {
            AndroidJNI.ScaleMyView("90");
            AndroidJNI.ScaleMyView(null);
            AndroidJNI.isAdColonyAdAvailable();
            AndroidJNI.saveShareCallback();
        });
        other.start();
        other.join();
        expect();

        Stagekit.enterBackground();
        run(0.1);
        Stagekit.enterForeground();
        expect("showMessage[AdColony ad Available, AdColony ad Available]");
        if (!Files.readString(settings).contains("key=\"Scale_Ratio\" value=\"0.91\"")) {
            throw new AssertionError("the banner scale was not saved");
        }

        AndroidJNI.AdColonyVideoShown();
        expect("showMessage[AdColony Video Compelte, AdColony Video Compelte]");
    }

    public static void main(String[] arguments) throws Exception {
        Path data = Path.of(arguments[3]);
        Files.deleteIfExists(data.resolve("settings.xml"));

        System.load(arguments[0]);
        refusesWhatItCannotStart(arguments[2], data);
        Stagekit.start(arguments[2], data.toString(), "de", 3, 5);
        playTheFirstScreens();
        takesCallsOnlyFromItsOwnThread();
        callBackFromAnotherThread(data.resolve("settings.xml"));
        Stagekit.stop();

        System.load(arguments[1]);
        callWhatNoScreenCalls(data.toString());
        expect("getAd", "adshow", "getAd", "SaveImageToGallery[her.png]", "SaveImageAndroidJNI[Image_Save.png]",
                "setTrackUncaughtExceptions[true]", "setDispatchInterval[30]", "sendEvent[a, b, c, 7]",
                "setCustomDimension[2, tall]");
    }
}
