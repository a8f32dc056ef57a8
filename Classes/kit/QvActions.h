// The game's own actions, so that a picture, a sound, a z order or a tag can be a step of a sequence.
#pragma once

#include <string>

#include "scene/Node.h"
#include "services/Audio.h"

namespace tovaline {

using namespace stagekit;

/// Its sprite shows a new picture once the duration has passed, and stays busy for 0.1 s more.
class QvImageChange final : public Action {
public:
    static Ref<QvImageChange> create(const std::string& file, float seconds = 0) {
        return make<QvImageChange>(file, seconds);
    }
    QvImageChange(std::string file, float seconds) : Action(seconds), fileName(std::move(file)) {}

    const std::string& getFileName() const { return fileName; }
    Ref<QvImageChange> clone() const { return create(fileName, static_cast<float>(duration())); }

private:
    void onStart() override { isChangeUnderWay = false; }
    void onSeek(double elapsed) override;

    std::string fileName;
    bool isChangeUnderWay = false;
};

/// Plays an effect for as long as the action runs, and cuts it off when the action ends or is stopped.
class QvSoundAction final : public Action {
public:
    static Ref<QvSoundAction> create(const std::string& file, float seconds, int loop) {
        return make<QvSoundAction>(file, seconds, loop);
    }
    QvSoundAction(std::string file, float seconds, int loop)
        : Action(seconds), fileName(std::move(file)), loopFlag(loop) {}

    const std::string& getFileName() const { return fileName; }
    SoundId getID() const { return effectId; }
    /// The loop flag.
    int getIDD() const { return loopFlag; }
    Ref<QvSoundAction> clone() const { return create(fileName, static_cast<float>(duration()), loopFlag); }
    Ref<QvSoundAction> reverse() const { return clone(); }

private:
    void onStart() override;
    void onStop() override;

    std::string fileName;
    SoundId effectId = kNoSound;
    int loopFlag;
};

/// Hands a number to one of its node's setters, taking no time.
template <class Value, void (Node::*setter)(Value)>
class QvValueChange final : public Action {
public:
    static Ref<QvValueChange> create(unsigned int value) { return make<QvValueChange>(value); }
    explicit QvValueChange(unsigned int value) : value(value) {}

    /// The number.
    unsigned int getFileName() const { return value; }

private:
    void onStart() override { (target().*setter)(static_cast<Value>(value)); }

    unsigned int value;
};

using QvZorderChange = QvValueChange<int, &Node::setZOrder>;
using QvZorderLocal = QvZorderChange;
using QvZorderGlobal = QvValueChange<float, &Node::setGlobalZOrder>;
using QvTagChange = QvValueChange<int, &Node::setTag>;

}  // namespace tovaline
