/*
 * Carries the game's requests to Java methods of the host, and the host's news back to the game.
 * Requests are built as a HostMethod of class path, name and signature and go out through the
 * small call helpers. The callbacks post their work to the game's thread. A banner report takes
 * the longest path: it is shortened, parsed and checked, then stored in ScalePixels, from which
 * bannerScale gives the factor that the running scene shrinks to.
 */
#include "bridge/demoClass.h"

#include <algorithm>

#include "bridge/Application.h"
#include "core/Log.h"
#include "core/Text.h"
#include "motion/Actions.h"
#include "scene/Stage.h"

namespace tovaline {

using namespace stagekit;
namespace {

constexpr const char* kAppActivity = "org/stagekit/cpp/AppActivity";
constexpr const char* kBaseActivity = "org/stagekit/lib/StagekitActivity";
constexpr const char* kVideoActivity = "org/stagekit/lib/BrivoraActivityWithoutMoreRate";
constexpr const char* kSurfaceView = "org/stagekit/lib/StagekitGLSurfaceView";
constexpr const char* kBridge = "com/quenfold/stagekit/jni/AndroidJNI";

constexpr const char* kVideoAdKey = "isAdColonyAdAvailable";
/// A banner that leaves the game less than this share of the window's height comes from a faulty host.
constexpr float kSmallestBannerScale = 0.5f;

HostMethod plainMethod(const char* classPath, const char* name) {
    return {classPath, name, "()V"};
}

// The signature says that the method returns the activity. callHost drops that object; callBanner
// goes on to use it.
HostMethod activityGetter(const char* name) {
    return {kAppActivity, name, "()Lorg/stagekit/cpp/AppActivity;"};
}

void callHost(const HostMethod& method) {
    stage().host().call(method, {});
}

void sendText(const char* classPath, const char* name, const std::string& text) {
    stage().host().call({classPath, name, "(Ljava/lang/String;)V"}, {text});
}

// Two calls in one: getAd fetches the activity, and the named method is then called on that
// result.
void callBanner(const char* name) {
    stage().host().callOnResult(activityGetter("getAd"), plainMethod(kAppActivity, name));
}

/// The start of a text from the host, short enough for a line of the log, and cut between letters.
std::string shortened(const std::string& text) {
    constexpr std::size_t kLongest = 40;
    if (text.size() <= kLongest) return text;
    // In UTF-8 a byte of the form 10xxxxxx continues a letter, so the cut steps back to the
    // letter's first byte. With a two-byte letter at bytes 39 and 40, the cut moves from 40 to 39
    // and the letter is dropped whole.
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) --cut;
    return text.substr(0, cut) + "...";
}

// The closure copies the pointer and not the characters, so the message must outlive the wait for
// the game's thread. String literals, as both callers pass, do.
void noteVideoAd(const char* message, bool isAvailable) {
    runOnGameThread([=] {
        stage().host().showMessage(message, message);
        settings().setBool(kVideoAdKey, isAvailable).flush();
    });
}

float pixelsFor(int percent) {
    return static_cast<float>(percent) + 1;
}

// A report of 90 gives 91 pixels and the factor 0.91; 100 gives 101 pixels, which the cap brings
// down to 1.
float scaleFor(float pixels) {
    return std::min(pixels / 100, 1.0f);
}

/// The percentage that the host reports, or nothing, and a line of the log, when no sound host could have
/// sent it.
std::optional<int> bannerPercentIn(const std::string& report) {
    const std::optional<int> percent = leadingInt(report);
    if (!percent || *percent < 0) {
        logWarning("ignoring the banner scale \"%s\": it is no percentage", shortened(report).c_str());
        return {};
    }
    // A report of 49 gives exactly 0.5 and passes; 48 gives 0.49 and is refused.
    if (scaleFor(pixelsFor(*percent)) < kSmallestBannerScale) {
        logWarning("ignoring the banner scale \"%s\": it would leave the game less than half the window",
                   shortened(report).c_str());
        return {};
    }
    return percent;
}

}  // namespace

float bannerScale() {
    return scaleFor(ScalePixels);
}

void Application::ShowFullScreenAd() {
    callHost(plainMethod(kBaseActivity, "showInterstitialAd"));
}

void demoClass::getInstance() {
    callHost(activityGetter("getInstance"));
}

void demoClass::setMultiTouchOn(bool on) {
    callHost(plainMethod(kSurfaceView, on ? "multitouchon" : "multitouchoff"));
}

void demoClass::My_LanguageCodeIs(int languageId) {
    sendText(kAppActivity, "call_multilang", std::to_string(languageId));
}

void demoClass::Open_Share_Sheet() {
    sendText(kBridge, "SaveImageAndroidJNI", kSharedPicture);
}

void demoClass::saveToGallry(const std::string& file) {
    sendText(kBridge, "SaveImageToGallery", file);
}

void demoClass::ZYRPromotion_ShowMoreButton() {
    callHost(activityGetter("showMore"));
}

void demoClass::ZYRPromotion_HideMoreButton() {
    callHost(activityGetter("hideMore"));
}

void demoClass::ZYRPromotion_ShowHomeScreenPopup(bool show) {
    callHost(activityGetter(show ? "mainScreenTrue" : "mainScreenFalse"));
}

void demoClass::ShowFullScreenAd() {
    Application::instance().ShowFullScreenAd();
}

void demoClass::Show_Banner() {
    callBanner("adshow");
}

void demoClass::Hide_Banner() {
    callBanner("adhide");
}

void demoClass::ShowAdColonyAd() {
    callHost(plainMethod(kVideoActivity, "showAdColonyVideoAd"));
}

// Answers from the saved flag without asking the host: the availability callback sets it and the
// video-shown callback clears it.
bool demoClass::isAdcolonyAdAvailable() {
    return settings().getBool(kVideoAdKey);
}

void demoClass::ScaleMyView_Global() {
    Scene* scene = stage().runningScene();
    if (!scene) return;

    // The scene keeps to the edge that the banner leaves free.
    scene->setAnchor({0.5f, settings().getBool("Ad_Gravity_Bottom") ? 1.0f : 0.0f});
    const float factor = bannerScale();
    logDebug("Scale : %f", factor);
    // A scene already at the factor is left alone, so a repeated report neither restarts the
    // shrinking nor writes the setting.
    if (scene->scaleY() == factor) return;

    scene->setScaleY(1);
    scene->run(scaleTo(0.5f, 1, factor));
    settings().setFloat("Scale_Ratio", factor).flush();
}

void hostCallbacks::ScaleMyView(const char* text) {
    // Cut before it waits for the game's thread: a host may send megabytes, from many threads at once.
    runOnGameThread([report = shortened(text ? text : "")] {
        const std::optional<int> percent = bannerPercentIn(report);
        if (!percent) return;
        // Must be stored before the call below, which reads it through bannerScale.
        ScalePixels = pixelsFor(*percent);
        demoClass::ScaleMyView_Global();
        logDebug("%d View Scale", *percent);
    });
}

void hostCallbacks::isAdColonyAdAvailable() {
    noteVideoAd("AdColony ad Available", true);
}

void hostCallbacks::AdColonyVideoShown() {
    noteVideoAd("AdColony Video Compelte", false);
}

void hostCallbacks::saveShareCallback() {
    runOnGameThread([] { logDebug("Sharing Done"); });
}

}  // namespace tovaline
