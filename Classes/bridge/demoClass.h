#pragma once

#include <string>

namespace tovaline {

/// The height that the host's banner leaves to the game, as a percentage plus 1.
inline float ScalePixels = 100;

/// What the running scene's height is scaled by to leave the banner room. It never grows the scene beyond
/// the window.
float bannerScale();

/// The picture that the settings overlay saves in the writable directory, and the host shares from there.
inline constexpr const char* kSharedPicture = "Image_Save.png";

/// The game's one door to its host. Every call is fire-and-forget, and a method that the host lacks is
/// skipped without a word.
class demoClass {
public:
    demoClass() = delete;

    /// Hands the back key over to the host.
    static void getInstance();
    static void setMultiTouchOn(bool on);
    static void My_LanguageCodeIs(int languageId);
    static void Open_Share_Sheet();
    static void saveToGallry(const std::string& file);

    // Cross-promotion.
    static void ZYRPromotion_ShowMoreButton();
    static void ZYRPromotion_HideMoreButton();
    /// Whether the title screen is up and free for the host's pop-up.
    static void ZYRPromotion_ShowHomeScreenPopup(bool show);

    // Advertising.
    static void ShowFullScreenAd();
    static void Show_Banner();
    static void Hide_Banner();
    static void ShowAdColonyAd();
    static bool isAdcolonyAdAvailable();
    /// Shrinks the running scene to `ScalePixels`, to make room for the banner.
    static void ScaleMyView_Global();

    // The host sets these services up by itself.
    static void LoadZYRPromotion() {}
    static void Initialize_AdmobBanner() {}
    static void ConfigureAdColony() {}
    static void StartAnimation() {}
    static void StopAnimation() {}
};

/// What the host tells the game. Any thread may call these; they act on the game's thread.
namespace hostCallbacks {

/// The banner leaves `text` per cent of the height. Anything but a whole number that leaves the game at
/// least half of it is ignored, and the last good scale stays.
void ScaleMyView(const char* text);
void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();

}  // namespace hostCallbacks

}  // namespace tovaline
