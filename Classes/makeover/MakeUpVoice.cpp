// What the girl says at the makeup table.
#include "core/Log.h"
#include "makeover/MakeUp.h"

namespace tovaline {
namespace {

constexpr float kRemarkDelay = 1;
/// The first, fourth and seventh items are the remarkable ones.
constexpr int kRemarkableEvery = 3;

using Lines = std::array<const char*, 3>;
/// By topic.
constexpr std::array kTopicLines{
    Lines{"2 GREAT EYE LASHES.mp3", "2 HEY THIS EYE LASHES LOOK AWESOME.mp3", "2 PERFECT EYE LASHES.mp3"},
    Lines{"3 GREAT LIPS STICK.mp3", "3 IT'S A GREAT SHADE OF LIPS STICK.mp3",
          "3 LOVELY SHADE OF LIPS STICK.mp3"},
    Lines{"4 GOOD EYE BROWS.mp3", "4 NICE EYE BROWS.mp3", "4 WOW PERFECT EYE BROWS.mp3"},
    Lines{"7 I LOVE THE COLOR OF THE EYE SHADOW.mp3", "7 LOVE THE EYE SHADOW.mp3",
          "7 PERFECT EYE SHADOW.mp3"},
};

}  // namespace

void MakeUp::Start_Vocal() {
    audio().playEffect("TIME TO GET READY NOW.mp3");
}

void MakeUp::announce(int category) {
    audio().stopAllEffects();
    audio().playEffect(formatted("makeup_vocal%d.mp3", category - 1));
}

std::optional<MakeUp::Topic> MakeUp::topicOnShow() const {
    if (partOnShow() == girl.eyeLash) return kLashes;
    if (partOnShow() == girl.lips) return kLips;
    if (partOnShow() == girl.eyeShadow) return kShadow;
    return std::nullopt;
}

// A category with a topic speaks of its remarkable items and praises the rest. The others praise their
// remarkable items and pass over the rest in silence.
void MakeUp::remarkOn(int item) {
    const bool isRemarkable = item % kRemarkableEvery == 0;
    const auto topic = topicOnShow();
    if (topic && isRemarkable) vocalTriggers[*topic] = true;
    if (topic || isRemarkable) after(kRemarkDelay, &MakeUp::PlayVocal);
}

void MakeUp::PlayVocal() {
    for (int topic = 0; topic < kTopicCount; ++topic) {
        if (!std::exchange(vocalTriggers[topic], false)) continue;
        const Lines& lines = kTopicLines[topic];
        audio().playEffect(lines[chance().below(lines.size())]);
        return;
    }
    audio().stopEffect(vocalId);
    vocalId = playPraise();
}

}  // namespace tovaline
