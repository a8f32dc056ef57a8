import java.io.IOException;
import java.lang.management.ManagementFactory;
import java.lang.management.ThreadMXBean;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.Path;
import org.stagekit.lib.Stagekit;

/**
 * Lets the title screen speak twice, the second time with its spoken title replaced by a quarter of an hour
 * of silence, and compares what the two cost.
 */
public class LongSoundTest {
    private static final ThreadMXBean threads = ManagementFactory.getThreadMXBean();
    private static final long MOST_MEGABYTES_MORE = 60;
    private static final double MOST_MILLISECONDS_MORE = 100;

    /**
     * Frames of MPEG-2 layer III that hold nothing, as an encoder writes silence at 8 kbit/s, 16 kHz and in
     * mono: a header, and side information of zeros. Each is 36 bytes long and plays for 36 ms.
     */
    private static byte[] silence(int bytes) {
        byte[] frames = new byte[bytes - bytes % 36];
        for (int frame = 0; frame < frames.length; frame += 36) {
            frames[frame] = (byte) 0xff;
            frames[frame + 1] = (byte) 0xf3;  // MPEG-2, layer III, no checksum
            frames[frame + 2] = (byte) 0x18;  // 8 kbit/s, 16 kHz
            frames[frame + 3] = (byte) 0xc0;  // mono
        }
        return frames;
    }

    /** The most memory that the process has held, in megabytes. */
    private static long peakMegabytes() throws IOException {
        for (String line : Files.readAllLines(Path.of("/proc/self/status"))) {
            if (line.startsWith("VmHWM:")) return Long.parseLong(line.replaceAll("[^0-9]", "")) / 1024;
        }
        throw new AssertionError("the system tells no peak of memory");
    }

    /**
     * Plays from the splash to the title screen until the title has been spoken, drawing every frame, and
     * gives the processor time of the longest frame in milliseconds. Time that the machine gives to others
     * does not count.
     */
    private static double longestFrame(Path assets, Path data) {
        Stagekit.start(assets.toString(), data.toString(), "en", 3, 5);
        Stagekit.touchDown(398, 236);
        Stagekit.touchUp(398, 236);
        long longest = 0;
        for (int frame = 0; frame < 150; ++frame) {
            long start = threads.getCurrentThreadCpuTime();
            Stagekit.advance();
            Stagekit.draw();
            longest = Math.max(longest, threads.getCurrentThreadCpuTime() - start);
        }
        Stagekit.stop();
        return longest / 1e6;
    }

    /** A folder of links to the assets, with the spoken title replaced. */
    private static Path assetsWithSilentTitle(Path assets, int bytes) throws IOException {
        Path folder = Files.createTempDirectory("tovaline-");
        try (DirectoryStream<Path> files = Files.newDirectoryStream(assets)) {
            for (Path file : files) {
                Files.createSymbolicLink(folder.resolve(file.getFileName()), file.toAbsolutePath());
            }
        }
        Files.delete(folder.resolve("TOVALINE.mp3"));
        Files.write(folder.resolve("TOVALINE.mp3"), silence(bytes));
        return folder;
    }

    private static void remove(Path folder) throws IOException {
        try (DirectoryStream<Path> files = Files.newDirectoryStream(folder)) {
            for (Path file : files) Files.delete(file);
        }
        Files.delete(folder);
    }

    /** Plays in a process of its own, so that neither play inherits the other's memory. */
    private static Play playApart(Path library, Path assets, Path data) throws Exception {
        Process play = new ProcessBuilder(ProcessHandle.current().info().command().orElseThrow(), "-Xcheck:jni",
                "-cp", System.getProperty("java.class.path"), "LongSoundTest", library.toString(), assets.toString(),
                data.toString()).redirectError(ProcessBuilder.Redirect.INHERIT).start();
        String[] figures = new String(play.getInputStream().readAllBytes()).trim().split(" ");
        if (play.waitFor() != 0) throw new AssertionError("a play failed");
        return new Play(Long.parseLong(figures[0]), Double.parseDouble(figures[1]));
    }

    private record Play(long peakMegabytes, double longestFrame) {}

    /**
     * With three arguments, plays once and prints its figures. With four, plays the unbroken assets and then
     * those with a silent title of that many bytes, and compares them.
     */
    public static void main(String[] arguments) throws Exception {
        Path library = Path.of(arguments[0]);
        Path assets = Path.of(arguments[1]);
        Path data = Path.of(arguments[2]);
        if (arguments.length == 3) {
            System.load(library.toString());
            double longest = longestFrame(assets, data);
            System.out.println(peakMegabytes() + " " + longest);
            return;
        }
        Files.createDirectories(data);
        Play unbroken = playApart(library, assets, data);
        Path silent = assetsWithSilentTitle(assets, Integer.parseInt(arguments[3]));
        Play withSilence;
        try {
            withSilence = playApart(library, silent, data);
        } finally {
            remove(silent);
        }

        System.out.printf("unbroken: %d MB at most, longest frame %.1f ms%n", unbroken.peakMegabytes(),
                unbroken.longestFrame());
        System.out.printf("%s bytes of silence: %d MB at most, longest frame %.1f ms%n", arguments[3],
                withSilence.peakMegabytes(), withSilence.longestFrame());
        if (withSilence.peakMegabytes() - unbroken.peakMegabytes() > MOST_MEGABYTES_MORE) {
            throw new AssertionError("the silent title took more memory");
        }
        if (withSilence.longestFrame() - unbroken.longestFrame() > MOST_MILLISECONDS_MORE) {
            throw new AssertionError("a frame with the silent title took longer");
        }
    }
}
