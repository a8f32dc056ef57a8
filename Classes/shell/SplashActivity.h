#pragma once

#include "kit/Screen.h"

namespace tovaline {

/// The first screen: the maker's picture and a play button.
class SplashActivity : public Screen, public Factories<SplashActivity> {
public:
    bool init();

private:
    void layOut(const char* picture, Size design, Vec2 playButtonPosition);
    void onTouchesEnded(const Touch& touch) override;
    void onKeyReleased(int keyCode) override;

    Size windowSize;
    Sprite* splashPicture = nullptr;
    Sprite* playButton = nullptr;  // a square window has neither sprite
    float pictureScaleX = 0;
    float pictureScaleY = 0;
};

}  // namespace tovaline
