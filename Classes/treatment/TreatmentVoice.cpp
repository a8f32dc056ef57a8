// What she says and how she looks. No line stops another.
#include "treatment/TreatmentView.h"

namespace tovaline {
namespace {

/// By `InstructionLine`.
constexpr std::array InstructionLines{
    "",
    "1. OH THIS IS AN ICE PACK.mp3",
    "2. TIME FOR THE INJECTION.mp3",
    "3. REMOVE ALL THE PIMPLES.mp3",
    "4. BE CAREFUL.mp3",
    "8. USE THE LASER.mp3",
    "12. WIPE IT OFF.mp3",
    "10. REMOVE THE UNWANTED HAIR.mp3",
    "5. LET'S PUT ON A BANDAGE.mp3",
    "12. WIPE IT OFF.mp3",
    "11. TIME TO USE A SPRAY.mp3",
    "13. APPLY SOME CREAM.mp3",
};

constexpr std::array PraiseLines{
    "COOL .mp3", "FANTASTIC .mp3", "PERFECT .mp3", "SPLENDED .mp3", "TERRIFIC .mp3", "THIS IS AWESOME .mp3",
};

constexpr float kPraiseDelay = 0.2f;
constexpr float kRubSoundSeconds = 1;
constexpr float kBlinkSeconds = 0.4f;
constexpr float kBlinkPeriod = 3;

// Old actions are stopped first, so a flash that starts during another does not compete with it.
// The fades take no time: the opacity jumps, holds for 0.4 seconds and jumps again.
void flashOpacity(Node* node, int during, int afterwards) {
    node->stopAllActions();
    node->run(sequence(fadeTo(0, during), delay(kBlinkSeconds), fadeTo(0, afterwards)));
}

}  // namespace

void TreatmentView::Start_Vocal() {
    audio().playEffect("0. STARTING VOCAL - TIME TO TAKE SOME FACE TREATMENT.mp3");
}

void TreatmentView::sayOnce(InstructionLine line) {
    if (std::exchange(isVocalPlayed[line], true)) return;
    // vocal_call takes no argument, so the line reaches it through this member.
    vocalStep = line;
    after(0, &TreatmentView::vocal_call);
}

void TreatmentView::vocal_call() {
    // Checks the number of entries, 12, but not their order. The position counts, not the number
    // in the file name: kLaserLine is 5 and plays "8. USE THE LASER.mp3".
    static_assert(InstructionLines.size() == kLineCount);
    audio().playEffect(InstructionLines[vocalStep]);
}

void TreatmentView::praise() {
    after(kPraiseDelay, &TreatmentView::randum_Appreciation);
}

void TreatmentView::randum_Appreciation() {
    audio().playEffect(PraiseLines[chance().below(PraiseLines.size())]);
}

// Can be called on each move: the first call starts the sound, and the rest return false until
// setIsSFX clears the flag a second later. Lifting the finger stops the sound but not that wait.
bool TreatmentView::playRubSound(const char* sound) {
    if (std::exchange(isRubSoundPlaying, true)) return false;
    loopSoundId = audio().playEffect(sound);
    after(kRubSoundSeconds, &TreatmentView::setIsSFX);
    return true;
}

void TreatmentView::setIsSFX() {
    audio().stopEffect(loopSoundId);
    isRubSoundPlaying = false;
}

void TreatmentView::Tap_Sound() {
    audio().playEffect("otherbutton.mp3");
}

void TreatmentView::Entry_Sound() {
    audio().playEffect("");
}

// The wait for the next blink is the only action that the layer itself ever runs.
void TreatmentView::setEyeBlink() {
    flashOpacity(eyeLash, 0, kOpaque);
    flashOpacity(closedEyes, kOpaque, 0);
    // Drops a wait that is still pending, so there is never more than one chain of blinks. The new
    // wait starts along with the flash, which leaves the eyes open for 3 - 0.4 = 2.6 seconds.
    stopAllActions();
    run(sequence(delay(kBlinkPeriod), call([this] { setEyeBlink(); })));
}

void TreatmentView::showMood(const char* face, const char* mouth) {
    faceExpression->setTexture(face);
    lips->setTexture(mouth);
}

void TreatmentView::Normal_Animation() {
    showMood("Treatment_Normal.png", "Treatment__lips_Normal.png");
}

void TreatmentView::Sad_Animation() {
    showMood("Treatment_Sad.png", "Treatment__lips_Sad.png");
    // Ends the chain of blinks, as Happy_Animation does too; Normal_Animation lets it run.
    stopAllActions();
}

void TreatmentView::Happy_Animation() {
    showMood("Treatment_Happy.png", "Treatment__lips_Happy.png");
    stopAllActions();
}

void TreatmentView::Random_Animation() {
    constexpr int kDieFaces = 10;
    constexpr int kSadFace = 2;
    // A draw from 0 to 9 plus 1 equals 2 once in ten times. Called every 3 seconds, that is about
    // twice a minute.
    if (chance().below(kDieFaces) + 1 != kSadFace) return;
    Sad_Animation();
    // Has to follow Sad_Animation, which would otherwise cancel the wait that this starts.
    setEyeBlink();
}

}  // namespace tovaline
