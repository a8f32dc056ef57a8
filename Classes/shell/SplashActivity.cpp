/*
 * Fits a picture and a play button to the window's orientation, and moves on to MainScreen when a
 * touch ends on the button. init() measures the window before layOut() derives both scale factors
 * from it, and claims touches only once the layout is done.
 */
#include "shell/SplashActivity.h"

#include "bridge/demoClass.h"
#include "kit/Builders.h"
#include "kit/Sounds.h"
#include "shell/MainScreen.h"

namespace tovaline {

bool SplashActivity::init() {
    isMainScreen = true;
    Touch_Enable();
    windowSize = stage().windowSize();
    demoClass::ZYRPromotion_HideMoreButton();

    if (windowSize.height > windowSize.width) {
        layOut("splash_brivora_portarit.png", {768, 1024}, {398, 236});
    } else if (windowSize.width > windowSize.height) {
        layOut("splash_brivora_landscape.png", {1024, 768}, {538, 203});
    }

    claimTouches();
    EnabledKeyBack();
    return true;
}

// The button's position is given for the design size and stretched separately on each axis: a 2048
// by 1536 window doubles both, putting the landscape button at (1076, 406).
void SplashActivity::layOut(const char* picture, Size design, Vec2 playButtonPosition) {
    pictureScaleX = windowSize.width / design.width;
    pictureScaleY = windowSize.height / design.height;
    splashPicture = createSprite(this, picture, windowSize.centre());
    playButton = createSprite(this, "play_portrait.png", playButtonPosition.x * pictureScaleX,
                              playButtonPosition.y * pictureScaleY);
    for (Sprite* sprite : {splashPicture, playButton}) sprite->setScale(pictureScaleX, pictureScaleY);
}

void SplashActivity::onTouchesEnded(const Touch& /*touch*/) {
    if (!playButton || !isTouching(playButton)) return;
    Touch_Disable();
    TapSound();
    stage().replaceScene(MainScreen::createScene());
}

void SplashActivity::onKeyReleased(int keyCode) {
    if (keyCode == kBackKey) demoClass::getInstance();
}

}  // namespace tovaline
