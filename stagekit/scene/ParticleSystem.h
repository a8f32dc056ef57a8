#pragma once

#include "core/Random.h"
#include "drawing/Texture.h"
#include "scene/Node.h"
#include "scene/ParticleStyle.h"

namespace stagekit {

/// An emitter, described by a plist. It emits from the moment it is on stage; a hidden one runs on unseen.
/// Once it has finished it holds no particles and takes no time.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& plist);

    /// Emits no more. The particles in the air live out their lives.
    void stopEmitting() { isEmitting_ = false; }
    /// Drops all particles and emits anew.
    void restart();
    void setRemoveWhenFinished(bool remove) { removesWhenFinished_ = remove; }

    bool isEmitting() const { return isEmitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    std::string_view picture() const override { return name_; }
    void draw(Painter& painter, const Transform& placement) const override;

private:
    struct Particle {
        Vec2 birthplace;  // where in the window the emitter stood
        Vec2 offset;      // from there, in the emitter's own space
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float size = 1;
        float rotation = 0;
        float spin = 0;
        Color color;
    };

    // Its picture's size is known before the picture is, and a broken one has none.
    bool canEmit() const { return texture_ && texture_->size() != Size{}; }
    void advance();
    void emit(int count);
    Pixel tintOf(const Particle& particle) const;

    std::string name_;
    ParticleStyle style_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    bool isEmitting_ = false;
    bool removesWhenFinished_ = false;
    float elapsed_ = 0;
    float owed_ = 0;
};

}  // namespace stagekit
