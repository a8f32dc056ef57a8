#pragma once

#include "scene/Sprite.h"

namespace stagekit {

/// A picture of which only a percentage shows.
class BarMeter : public Sprite {
public:
    static constexpr float kFull = 100;

    /// The bar grows out of `midpoint`, a fraction of the picture, along the axes whose `changeRate` is 1.
    /// The defaults fill it from left to right.
    explicit BarMeter(const std::string& picture, Vec2 midpoint = {0, 0}, Vec2 changeRate = {1, 0})
        : Sprite(picture), midpoint_(midpoint), changeRate_(changeRate) {}

    float percentage() const { return percentage_; }
    void setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, kFull); }

    void draw(Painter& painter, const Transform& placement) const override;

private:
    Vec2 midpoint_;
    Vec2 changeRate_;
    float percentage_ = 0;
};

}  // namespace stagekit
