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
        Stagekit.start(arguments[2], data.toString(), "de", 3, 5);
        playTheFirstScreens();
        callBackFromAnotherThread(data.resolve("settings.xml"));
        Stagekit.stop();

        System.load(arguments[1]);
        callWhatNoScreenCalls(data.toString());
        expect("getAd", "adshow", "getAd", "SaveImageToGallery[her.png]", "SaveImageAndroidJNI[Image_Save.png]",
                "setTrackUncaughtExceptions[true]", "setDispatchInterval[30]", "sendEvent[a, b, c, 7]",
                "setCustomDimension[2, tall]");
    }
}
