/*
 * Runs an emitter frame by frame: it ages and moves the living particles, drops the dead, then
 * gives birth to those that are due. Restarting registers the frame callback, which cancels itself
 * once emission has stopped and no particle is left. Drawing only reads the particles and derives
 * size, tint and pose from their age and motion.
 */
#include "scene/ParticleSystem.h"

#include "drawing/Painter.h"
#include "scene/Stage.h"

namespace stagekit {

ParticleSystem::ParticleSystem(const std::string& plist)
    : name_(plist), style_(ParticleStyle::from(Plist::load(stage().files(), plist))) {
    if (!style_.texture.empty()) texture_ = loadTexture(style_.texture);
    restart();
}

void ParticleSystem::restart() {
    particles_.clear();
    isEmitting_ = canEmit();
    elapsed_ = 0;
    // The burst is booked as a debt, so it comes out in the first frame, together with what the
    // rate adds.
    owed_ = static_cast<float>(style_.burst);
    everyFrame(&ParticleSystem::advance);
}

void ParticleSystem::advance() {
    const auto seconds = static_cast<float>(stage().frameInterval());
    // Exponential decay makes the loss independent of the frame rate: two frames of 0.25 s slow a
    // particle as much as one of 0.5 s.
    const float keptSpeed = std::exp(-style_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + style_.gravity * seconds;
        particle.offset += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // The dead go before new ones are born, which frees their places under the capacity.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (isEmitting_) {
        owed_ += style_.rate * seconds;
        const int due = static_cast<int>(owed_);
        // The fraction is carried over. At a rate of 50 and 60 frames a second, 0.83 is owed after
        // one frame and none is born; after the next it is 1.67, so one is born and 0.67 stays.
        // Births beyond the capacity are lost, not postponed.
        owed_ -= static_cast<float>(due);
        emit(std::min(due, style_.capacity - particleCount()));
        elapsed_ += seconds;
        // A duration of 0 stops here in the first frame, after the burst is out.
        if (style_.duration >= 0 && elapsed_ >= style_.duration) stopEmitting();
    } else if (particles_.empty()) {
        particles_.shrink_to_fit();
        cancel(&ParticleSystem::advance);
        // One that was stopped before its first frame has not finished: its owner means to restart it.
        const bool isWaiting = elapsed_ == 0 && canEmit();
        if (removesWhenFinished_ && !isWaiting) removeFromParent();
    }
}

void ParticleSystem::emit(int count) {
    Random& chance = stage().decorativeChance();
    const Vec2 birthplace = toWindow().origin;
    for (int i = 0; i < count; ++i) {
        const float direction = toRadians(chance.around(style_.direction, style_.directionSpread));
        const float speed = chance.around(style_.speed, style_.speedSpread);
        // The life is kept above zero because the tint and the size divide by it.
        particles_.push_back({
            .birthplace = birthplace,
            .offset = style_.area.at({chance.around(0, 0.5f), chance.around(0, 0.5f)}),
            .velocity = Vec2{std::cos(direction), std::sin(direction)} * speed,
            .life = std::max(chance.around(style_.life, style_.lifeSpread), 0.001f),
            .size = chance.around(1, style_.sizeSpread),
            .rotation = chance.around(0, style_.rotationSpread),
            .spin = chance.around(style_.spin, style_.spinSpread),
            .color = style_.colors[chance.below(static_cast<int>(style_.colors.size()))],
        });
    }
}

Pixel ParticleSystem::tintOf(const Particle& particle) const {
    const float lived = particle.age / particle.life;
    float strength = style_.opacity;
    // A fade of 0 is skipped by the comparison, so nothing is divided by it. With a fade-in of
    // 0.2, a particle at 0.1 of its life has half its strength.
    if (lived < style_.fadeIn) strength *= lived / style_.fadeIn;
    if (1 - lived < style_.fadeOut) strength *= (1 - lived) / style_.fadeOut;
    Pixel tint = Pixel::of(particle.color, static_cast<int>(strength * static_cast<float>(opacity())));
    // With premultiplied colours, light without alpha is added to what lies behind.
    tint.alpha = static_cast<std::uint8_t>(tint.alpha * (1 - style_.glow));
    return tint;
}

void ParticleSystem::draw(Painter& painter, const Transform& placement) const {
    // Particles are born only when the texture is there and has a size, so past this line both can
    // be relied on.
    if (particles_.empty()) return;
    const Size picture = texture_->size();
    const Vec2 emitter = toWindow().origin;
    for (const Particle& particle : particles_) {
        const float width = std::lerp(style_.startSize, style_.endSize, particle.age / particle.life);
        const float scale = width * particle.size / picture.width;
        const float heading =
            style_.alignToMotion ? -toDegrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
        Transform pose = placement * Transform::placing(particle.offset, heading + particle.rotation,
                                                        {scale, scale}, picture.centre());
        // Undoes the emitter's movement since the birth: born at x = 100 with the emitter now at
        // 130, the particle is drawn 30 further left.
        if (!style_.followsEmitter) pose.origin += particle.birthplace - emitter;
        painter.drawPicture(*texture_, pose, picture, tintOf(particle));
    }
}

}  // namespace stagekit
