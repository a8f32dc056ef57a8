// The native methods of org.stagekit.lib.Stagekit, through which a Java host runs the stage.
#include "jni/Entry.h"

#include <atomic>
#include <random>
#include <stdexcept>
#include <thread>

#include "jni/JavaHost.h"
#include "scene/App.h"
#include "scene/Stage.h"
#include "sdl/Controls.h"
#include "sdl/Mixer.h"
#include "sdl/Window.h"

namespace stagekit::jni {
namespace {

// The order of the members matters: the stage is given the files, the speakers and the host, so
// these are declared before it, which builds them earlier and destroys them later. The lambda
// copies `shape`, because it may be called after the constructor's parameters are gone.
struct Show {
    Show(JNIEnv* environment, Files directories, std::string language, Size shape)
        : files(std::move(directories)),
          speakers(sdl::openAudio(files)),
          host(environment),
          stage({.openView = [shape](const auto& name,
                                     const auto& bits) { return sdl::openWindow(name, bits, shape); },
                 .files = files,
                 .audio = *speakers,
                 .host = host,
                 .language = std::move(language),
                 .seed = std::random_device()()}) {}

    Files files;
    std::unique_ptr<Audio> speakers;
    JavaHost host;
    Stage stage;
    sdl::Controls controls;
};

constexpr const char* kWrongState = "java/lang/IllegalStateException";
constexpr const char* kWrongArgument = "java/lang/IllegalArgumentException";

// Not a static object: at exit the JVM's threads may still be running. Any thread may ask for it, so that
// it can be told that it is the wrong one.
std::atomic<Show*> show = nullptr;
// The window and its drawing belong to the thread that started the stage, and so does the game.
std::atomic<std::thread::id> stageThread;

// The pointer is null before the destructors run, so a call that arrives meanwhile is told that
// nothing is running. With no show, deleting null does nothing.
void endShow() {
    delete show.exchange(nullptr);
}

// Java sees the exception only once the native method returns; the C++ code after this call still
// runs. Callers must therefore return without further JNI work.
void throwToJava(JNIEnv* environment, const char* type, const char* message) {
    environment->ThrowNew(environment->FindClass(type), message);
}

// Guards the entry points below. When it returns false, a Java exception is already pending and
// the caller has only to return.
bool isRunning(JNIEnv* environment) {
    if (!show) {
        throwToJava(environment, kWrongState, "the stage has not been started");
        return false;
    }
    if (std::this_thread::get_id() != stageThread.load()) {
        throwToJava(environment, kWrongState, "the stage takes calls only from the thread that started it");
        return false;
    }
    return true;
}

}  // namespace

extern "C" {

// The JVM calls this on the thread that loads the library. `nativeEntry` has to run here, since
// `start` relies on `App::current()`. Returning JNI_ERR makes the loading fail.
JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    JNIEnv* environment = nullptr;
    if (machine->GetEnv(reinterpret_cast<void**>(&environment), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    nativeEntry(environment);
    return JNI_VERSION_1_6;
}

// Checks its arguments before anything is built, so a refused start leaves no state behind and may
// be tried again.
JNIEXPORT void Java_org_stagekit_lib_Stagekit_start(JNIEnv* environment, jclass, jstring assets, jstring data,
                                                    jstring language, jint shapeWidth, jint shapeHeight) {
    if (show) return throwToJava(environment, kWrongState, "the stage is already running");
    if (shapeWidth < 1 || shapeHeight < 1) {
        return throwToJava(environment, kWrongArgument, "the window's shape must be at least 1 by 1");
    }
    // A null Java string counts as an empty one.
    const auto text = [environment](jstring value) { return textOf(environment, value).value_or(""); };
    // An empty path would put the saved settings wherever the host happens to run.
    const std::string dataPath = text(data);
    if (dataPath.empty()) {
        return throwToJava(environment, kWrongArgument, "the stage needs a folder for its data");
    }
    try {
        // Set before `show`, so that another thread which sees the show also sees whose it is.
        stageThread = std::this_thread::get_id();
        show = new Show(environment, {text(assets), dataPath}, text(language),
                        {static_cast<float>(shapeWidth), static_cast<float>(shapeHeight)});
        App::current()->launch();
    } catch (const std::runtime_error& error) {
        // The constructor may have failed, which leaves `show` null, or the launch, which leaves a
        // whole show to take down. This handles both, and a later start is possible again.
        endShow();
        throwToJava(environment, kWrongState, error.what());
    }
}

// Polls the controls before the step, and takes no step when `poll` returns false. False also
// comes back with a pending exception when the stage is not running or the thread is the wrong
// one.
JNIEXPORT jboolean Java_org_stagekit_lib_Stagekit_advance(JNIEnv* environment, jclass) {
    if (!isRunning(environment) || !show.load()->controls.poll()) return JNI_FALSE;
    stage().advance();
    return JNI_TRUE;
}

JNIEXPORT void Java_org_stagekit_lib_Stagekit_draw(JNIEnv* environment, jclass) {
    if (!isRunning(environment)) return;
    stage().draw();
    stage().canvas().present();
}

// The coordinates go on unconverted, and a `Touch` is in design units, so the host must do the
// conversion.
JNIEXPORT void Java_org_stagekit_lib_Stagekit_touchDown(JNIEnv* environment, jclass, jfloat x, jfloat y) {
    if (isRunning(environment)) stage().input().touchDown({x, y});
}

JNIEXPORT void Java_org_stagekit_lib_Stagekit_touchMove(JNIEnv* environment, jclass, jfloat x, jfloat y) {
    if (isRunning(environment)) stage().input().touchMove({x, y});
}

JNIEXPORT void Java_org_stagekit_lib_Stagekit_touchUp(JNIEnv* environment, jclass, jfloat x, jfloat y) {
    if (isRunning(environment)) stage().input().touchUp({x, y});
}

// The code reaches the listeners unchanged, so the host has to send the numbers that they compare
// with, such as `kBackKey`.
JNIEXPORT void Java_org_stagekit_lib_Stagekit_keyUp(JNIEnv* environment, jclass, jint keyCode) {
    if (isRunning(environment)) stage().input().keyUp(keyCode);
}

JNIEXPORT void Java_org_stagekit_lib_Stagekit_enterBackground(JNIEnv* environment, jclass) {
    if (isRunning(environment)) App::current()->enterBackground();
}

JNIEXPORT void Java_org_stagekit_lib_Stagekit_enterForeground(JNIEnv* environment, jclass) {
    if (isRunning(environment)) App::current()->enterForeground();
}

// Looking at `show` first makes stopping a stage that is not running a quiet no-op, where
// `isRunning` alone would throw. From the wrong thread it still throws.
JNIEXPORT void Java_org_stagekit_lib_Stagekit_stop(JNIEnv* environment, jclass) {
    if (show && isRunning(environment)) endShow();
}

}  // extern "C"

}  // namespace stagekit::jni
