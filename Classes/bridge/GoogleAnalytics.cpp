/*
 * Passes analytics calls from the game to static methods of one Java class. A GoogleAnalytics
 * method hands its arguments to the extern "C" function of the matching name, which pairs the Java
 * method's name with its JNI signature and goes through forward to the stage's host. Nothing is
 * kept here between calls and nothing is returned, so a caller does not learn whether the host
 * took the call.
 */
#include "bridge/GoogleAnalytics.h"

#include "core/Log.h"
#include "scene/Stage.h"

namespace tovaline {
namespace {

using namespace stagekit;

constexpr const char* kLogTag = "GoogleAnalyticsJni";

// Asks the host to call the Java method and logs a line when the host answers false. The signature
// must describe the arguments in order and type: (ILjava/lang/String;)V stands for an int, then a
// string, with no result, so a changed argument list needs its signature changed as well.
void forward(const char* method, const char* signature, const std::vector<HostArgument>& arguments) {
    if (!stage().host().call({"org/stagekit/lib/StagekitGoogleAnalytics", method, signature}, arguments)) {
        logTagged(kLogTag, "Failed to find static method of %s", method);
    }
}

}  // namespace

// The forwarding functions are named like native methods, but it is the game that calls them.
extern "C" {

void Java_org_stagekit_lib_StagekitGoogleAnalytics_setTrackerWithTrackingIdJni(
    const std::string& trackingId) {
    forward("setTrackerWithTrackingId", "(Ljava/lang/String;)V", {trackingId});
}

void Java_org_stagekit_lib_StagekitGoogleAnalytics_sendScreenJni(const std::string& screenName) {
    logTagged(kLogTag, "called");
    forward("sendScreen", "(Ljava/lang/String;)V", {screenName});
}

void Java_org_stagekit_lib_StagekitGoogleAnalytics_setTrackUncaughtExceptionsJni(bool on) {
    forward("setTrackUncaughtExceptions", "(Z)V", {on});
}

void Java_org_stagekit_lib_StagekitGoogleAnalytics_setDispatchIntervalJni(int interval) {
    forward("setDispatchInterval", "(I)V", {interval});
}

void Java_org_stagekit_lib_StagekitGoogleAnalytics_sendEventJni(const std::string& category,
                                                                const std::string& action,
                                                                const std::string& label, long value) {
    // The signature gives the value as I, a 32-bit Java int, so the long is narrowed to match; a
    // value within the range of int arrives unchanged.
    forward("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
            {category, action, label, static_cast<int>(value)});
}

void Java_org_stagekit_lib_StagekitGoogleAnalytics_setCustomDimensionJni(int index,
                                                                         const std::string& value) {
    forward("setCustomDimension", "(ILjava/lang/String;)V", {index, value});
}

}  // extern "C"

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& trackingId) {
    Java_org_stagekit_lib_StagekitGoogleAnalytics_setTrackerWithTrackingIdJni(trackingId);
}

void GoogleAnalytics::sendScreen(const std::string& screenName) {
    Java_org_stagekit_lib_StagekitGoogleAnalytics_sendScreenJni(screenName);
}

void GoogleAnalytics::setTrackUncaughtExceptions(bool on) {
    Java_org_stagekit_lib_StagekitGoogleAnalytics_setTrackUncaughtExceptionsJni(on);
}

void GoogleAnalytics::setDispatchInterval(int interval) {
    Java_org_stagekit_lib_StagekitGoogleAnalytics_setDispatchIntervalJni(interval);
}

void GoogleAnalytics::sendEvent(const std::string& category, const std::string& action,
                                const std::string& label, long value) {
    Java_org_stagekit_lib_StagekitGoogleAnalytics_sendEventJni(category, action, label, value);
}

void GoogleAnalytics::setCustomDimension(int index, const std::string& value) {
    Java_org_stagekit_lib_StagekitGoogleAnalytics_setCustomDimensionJni(index, value);
}

}  // namespace tovaline
