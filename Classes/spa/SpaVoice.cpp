// What the girl says, how the tools sound, when she blinks, and when the facial is finished.
#include "kit/Sounds.h"
#include "spa/Phase5.h"

namespace tovaline {

using namespace spa;

namespace {

constexpr float kFirstInstructionSeconds = 2.5f;
constexpr float kBlinkPeriod = 4;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kCelebrationDelay = 0.5f;

constexpr auto InstructionLines = [] {
    std::array<const char*, kInstructionSlots> lines{};
    lines[kApplyMask] = "APPLY THE FACE MASK .mp3";
    lines[kTakeShower] = "IT'S SHOWER TIME .mp3";
    lines[kWipeFace] = "WIPE OFF THE FACE NICELY.mp3";
    lines[kRemovePimples] = "REMOVE ALL THE PIMPLES .mp3";
    lines[kRemoveMarks] = "NO MORE MARKS ON MY FACE.mp3";
    lines[kShapeBrows] = "SHAPE UP THE EYE BROWS .mp3";
    lines[kTakeSteam] = "I LOVE TO TAKE THE STEAM .mp3";
    return lines;
}();

/// The steps that cannot be read from the face itself.
constexpr std::array kFlaggedSteps{kMaskDried, kDotsDried, kCucumbersWashed, kEyesCreamed,
                                   kSteamed,   kGlowing,   kShining,         kSprayed};

}  // namespace

void Phase5::EntrySound() {
    audio().playEffect("TIME TO TAKE UP THE SPA TREATMENT.mp3");
    instruct(kApplyMask, kFirstInstructionSeconds);
}

void Phase5::instruct(Instruction instruction, float delaySeconds) {
    if (std::exchange(isVocalPlayed[instruction], true)) return;
    vocalStep = instruction;
    after(delaySeconds, &Phase5::PlayVocal);
}

void Phase5::PlayVocal() {
    audio().stopEffect(vocalId);
    if (const char* line = InstructionLines[vocalStep]) vocalId = audio().playEffect(line);
}

// Unlike an instruction, a remark may come again, but not on the heels of another.
void Phase5::remark(const char* line, float cooldownSeconds) {
    if (std::exchange(isLineCoolingDown, true)) return;
    after(cooldownSeconds, &Phase5::EnableSoundFlag);
    audio().playEffect(line);
}

void Phase5::EnableSoundFlag() {
    isLineCoolingDown = false;
}

void Phase5::TapSound(bool play) {
    if (play) tovaline::TapSound();
}

void Phase5::loopSound(const char* sound) {
    loopSoundId = audio().playEffect(sound, Playing::Looped);
}

// Rubbing is heard in chunks that only a move can start, so a tool at rest falls silent.
void Phase5::rub(const Rect& tip, const char* sound, float chunkSeconds) {
    if (isRubSoundPlaying || !tip.intersects(faceArea())) return;
    EyeClose();
    isRubSoundPlaying = true;
    loopSoundId = audio().playEffect(sound);
    after(chunkSeconds, &Phase5::startSound);
}

// Ends a chunk, so that the next can start.
void Phase5::startSound() {
    isRubSoundPlaying = false;
    audio().stopEffect(loopSoundId);
}

void Phase5::showEyesShut(bool shut) {
    for (Sprite* lid : {closedEyeLeft, closedEyeRight}) lid->setVisible(shut);
    for (Sprite* lashes : {eyeLashLeft, eyeLashRight}) lashes->setVisible(!shut);
}

// The timer keeps its rhythm: asking again never moves the next blink.
void Phase5::keepBlinking() {
    every(kBlinkPeriod, &Phase5::eyeBlinkOpen);
}

// It is the blink that opens and closes here, not the eyes.
void Phase5::eyeBlinkOpen() {
    showEyesShut(true);
    after(kBlinkSeconds, &Phase5::eyeBlinkClose);
}

void Phase5::eyeBlinkClose() {
    showEyesShut(false);
}

void Phase5::EyeClose() {
    showEyesShut(true);
    cancel(&Phase5::eyeBlinkOpen);
}

void Phase5::EyeOpen() {
    showEyesShut(false);
    keepBlinking();
}

/// Marks the step as done, and tells whether it was still to do.
bool Phase5::markDone(Step step) {
    return !std::exchange(isStepDone[step], true);
}

void Phase5::sparkleAt(Vec2 point, float delaySeconds) {
    particleSetup->ResetParticle(false, point, delaySeconds);
}

void Phase5::rewardAt(Vec2 point, float delaySeconds) {
    sparkleAt(point, delaySeconds);
    RandomVocal();
}

bool Phase5::isTreatmentFinished() const {
    const auto isCleared = [](const Blemishes& blemishes) { return blemishes.front()->tag() == kAllRemoved; };
    return std::ranges::none_of(std::array{faceDirt, faceDots, noseDirt}, &Node::isVisible) &&
           isCleared(pimples) && isCleared(marks) && isCleared(browHairs) &&
           std::ranges::all_of(kFlaggedSteps, [this](Step step) { return isStepDone[step]; });
}

void Phase5::viewDone() {
    if (particleSetup->tag() == kCelebrated || !isTreatmentFinished()) return;
    particleSetup->ResetParticle(true, {}, kCelebrationDelay);
    particleSetup->setTag(kCelebrated);
    audio().stopEffect(vocalId);
    vocalId = audio().playEffect("I AM SO REFRESH AND RELAX NOW .mp3");
}

}  // namespace tovaline
