// The native methods of org.stagekit.lib.Stagekit, through which a Java host runs the stage.
#include "jni/Entry.h"

#include <random>
#include <stdexcept>

#include "jni/JavaHost.h"
#include "scene/App.h"
#include "scene/Stage.h"
#include "sdl/Controls.h"
#include "sdl/Mixer.h"
#include "sdl/Window.h"

namespace stagekit::jni {
namespace {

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

// Not a static object: at exit the JVM's threads may still be running.
Show* show = nullptr;

void endShow() {
    delete std::exchange(show, nullptr);
}

void throwToJava(JNIEnv* environment, const char* message) {
    environment->ThrowNew(environment->FindClass("java/lang/IllegalStateException"), message);
}

bool isRunning(JNIEnv* environment) {
    if (!show) throwToJava(environment, "the stage has not been started");
    return show != nullptr;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    JNIEnv* environment = nullptr;
    if (machine->GetEnv(reinterpret_cast<void**>(&environment), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    nativeEntry(environment);
    return JNI_VERSION_1_6;
}

JNIEXPORT void Java_org_stagekit_lib_Stagekit_start(JNIEnv* environment, jclass, jstring assets, jstring data,
                                                    jstring language, jint shapeWidth, jint shapeHeight) {
    if (show) return throwToJava(environment, "the stage is already running");
    const auto text = [environment](jstring value) { return textOf(environment, value).value_or(""); };
    try {
        show = new Show(environment, {text(assets), text(data)}, text(language),
                        {static_cast<float>(shapeWidth), static_cast<float>(shapeHeight)});
        App::current()->launch();
    } catch (const std::runtime_error& error) {
        endShow();
        throwToJava(environment, error.what());
    }
}

JNIEXPORT jboolean Java_org_stagekit_lib_Stagekit_advance(JNIEnv* environment, jclass) {
    if (!isRunning(environment) || !show->controls.poll()) return JNI_FALSE;
    stage().advance();
    return JNI_TRUE;
}

JNIEXPORT void Java_org_stagekit_lib_Stagekit_draw(JNIEnv* environment, jclass) {
    if (!isRunning(environment)) return;
    stage().draw();
    stage().canvas().present();
}

JNIEXPORT void Java_org_stagekit_lib_Stagekit_touchDown(JNIEnv* environment, jclass, jfloat x, jfloat y) {
    if (isRunning(environment)) stage().input().touchDown({x, y});
}

JNIEXPORT void Java_org_stagekit_lib_Stagekit_touchMove(JNIEnv* environment, jclass, jfloat x, jfloat y) {
    if (isRunning(environment)) stage().input().touchMove({x, y});
}

JNIEXPORT void Java_org_stagekit_lib_Stagekit_touchUp(JNIEnv* environment, jclass, jfloat x, jfloat y) {
    if (isRunning(environment)) stage().input().touchUp({x, y});
}

JNIEXPORT void Java_org_stagekit_lib_Stagekit_keyUp(JNIEnv* environment, jclass, jint keyCode) {
    if (isRunning(environment)) stage().input().keyUp(keyCode);
}

JNIEXPORT void Java_org_stagekit_lib_Stagekit_enterBackground(JNIEnv* environment, jclass) {
    if (isRunning(environment)) App::current()->enterBackground();
}

JNIEXPORT void Java_org_stagekit_lib_Stagekit_enterForeground(JNIEnv* environment, jclass) {
    if (isRunning(environment)) App::current()->enterForeground();
}

JNIEXPORT void Java_org_stagekit_lib_Stagekit_stop(JNIEnv*, jclass) {
    endShow();
}

}  // extern "C"

}  // namespace stagekit::jni
