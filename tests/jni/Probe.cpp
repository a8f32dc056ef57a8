// A second library for HostTest, which makes the host calls that no touch can cause.
#include "bridge/GoogleAnalytics.h"
#include "bridge/demoClass.h"
#include "jni/JavaHost.h"
#include "scene/Stage.h"

using namespace stagekit;
using namespace tovaline;

extern "C" JNIEXPORT void Java_HostTest_callWhatNoScreenCalls(JNIEnv* environment, jclass, jstring data) {
    Files files("", jni::textOf(environment, data).value());
    Audio silence;
    jni::JavaHost host(environment);
    const Stage stage({.openView = {}, .files = files, .audio = silence, .host = host, .language = ""});

    demoClass::Show_Banner();
    demoClass::Hide_Banner();     // the host lacks the method
    demoClass::ShowAdColonyAd();  // the host lacks the class
    demoClass::saveToGallry("her.png");
    demoClass::Open_Share_Sheet();
    GoogleAnalytics::setTrackUncaughtExceptions(true);
    GoogleAnalytics::setDispatchInterval(30);
    GoogleAnalytics::sendEvent("a", "b", "c", 7);
    GoogleAnalytics::setCustomDimension(2, "tall");
}
