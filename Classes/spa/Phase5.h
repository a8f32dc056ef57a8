#pragma once

#include <array>
#include <utility>

#include "kit/Activity.h"
#include "kit/HintAnimation.h"
#include "kit/ParticleSetup.h"
#include "scene/ParticleSystem.h"
#include "scene/RenderTarget.h"
#include "spa/SpaState.h"
#include "spa/SpaTool.h"

namespace tovaline {

/// The spa: fourteen steps of a facial on six pages of tools, in any order. The whole scene is built
/// once; playing only moves, shows, hides and tags what is there.
class Phase5 : public Activity, public Factories<Phase5> {
public:
    /// The picture behind all the rest, and the largest that the screen shows.
    static constexpr const char* kBackdrop = "p1_bgIpad.png";
    bool init();

    void TouchOn() { Touch_Enable(); }
    void TouchOff() { Touch_Disable(); }
    void setTouch() { Touch_Enable(); }
    /// A touch pause that replaces any pause under way.
    void Touch_Method(float seconds);
    /// Glides the sprite to the point and lays it low, with touches held off meanwhile.
    void Touch_End_MovingSprite(Sprite* sprite, Vec2 point);

    void TapSound(bool play);
    void Tap_Sound() { TapSound(true); }
    // The spa has no sound of its own for these moments, no praise, and no settings overlay.
    void Entry_Sound() { audio().playEffect(""); }
    void Start_Vocal() { audio().playEffect(""); }
    void APPRECIATION() {}
    void RandomVocal() {}
    void Hide_setting() {}
    void Show_setting() {}

private:
    static constexpr int kBlemishCount = 8;
    static constexpr float kSparkleDelay = 0.1f;
    static constexpr float kHintDelay = 0.1f;
    using Blemishes = std::array<Sprite*, kBlemishCount>;
    using Completion = void (Phase5::*)();

    // Building: SpaScene.cpp
    void addHintLayers();
    void addGirl();
    void addHairAndEyelids();
    void addBlemishes();
    void addProbes();
    void addParticles();
    void addWaterDrops();
    void addCoverAndMasks();

    // The panel and its pages: SpaPanel.cpp
    void addPanel();
    void addIcon(const spa::Icon& icon);
    void showPage(float delaySeconds);
    void touchArrow(Sprite* arrow, int direction);
    void resetAllInNextPrev();

    // Picking, dragging and putting back: SpaTouch.cpp
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void touchIcons();
    void pick(SpaTool tool);
    void use(SpaTool tool);
    void toolBegan(SpaTool tool, bool tapSound);
    void toolEnd(SpaTool tool, bool done);
    void toolEnd(SpaTool tool, bool done, float delaySeconds);
    void flyBack(SpaTool tool, float delaySeconds, float flightSeconds);
    void emptyHand();

    // Voice, tool sounds, eyes and the celebration: SpaVoice.cpp
    void EntrySound();
    void instruct(spa::Instruction instruction, float delaySeconds = 0);
    void PlayVocal();
    void remark(const char* line, float cooldownSeconds = 3);
    void EnableSoundFlag();
    void loopSound(const char* sound);
    void rub(const Rect& tip, const char* sound, float chunkSeconds);
    void startSound();
    void showEyesShut(bool shut);
    void keepBlinking();
    void eyeBlinkOpen();
    void eyeBlinkClose();
    void EyeClose();
    void EyeOpen();
    bool markDone(spa::Step step);
    void sparkleAt(Vec2 point, float delaySeconds = kSparkleDelay);
    void rewardAt(Vec2 point, float delaySeconds = kSparkleDelay);
    bool isTreatmentFinished() const;
    void viewDone();

    // Painting, washing and drying a mask: SpaMask.cpp
    void reset();
    void clear();
    void reopenMaskPoints();
    bool coverMaskPoint(Sprite* point);
    void pickBrush(spa::Mask mask);
    void paint(spa::Mask mask);
    void finishPainting(spa::Mask mask);
    void shower(spa::Mask mask);
    void update();
    void wash(spa::Mask mask);
    void revealCleanSkin(spa::Mask mask);
    void wipe(spa::Mask mask);
    void dryFace();
    static void takeOff(Sprite* overlayOrDrop, int tag);
    Rect faceArea() const { return maskOverlays[spa::kDirtMask]->box(); }
    Vec2 faceCentre() const { return maskOverlays[spa::kDirtMask]->position(); }

    // What is laid on the face: SpaPatches.cpp
    void layInPlace(Vec2 rest, int z);
    void pickSlice(SpaTool slice);
    void laySlice(SpaTool slice);
    int slicesTagged(spa::PlacementTag tag) const;
    void aimShower();
    void rinseSlices();
    void rinse(Sprite* eye, const Sprite* otherEye);
    void finishCucumbers();
    void layCream(SpaTool cream);
    void finishCreams();
    void pickNoseStrip();
    void layNoseStrip();
    void pullNoseStrip();
    void takePatchesOff();
    HintAnimation* noseHint() const;

    // What is taken off it: SpaBlemishes.cpp
    Blemishes& blemishesFor(SpaTool tool) { return tool == kPimpleRemover ? pimples : marks; }
    void ringBlemishes(SpaTool tool);
    void removeBlemishes(SpaTool tool);
    void pluckBrows();
    bool finishIfAllRemoved(Blemishes& blemishes, SpaTool tool);

    // What is held against it: SpaContact.cpp
    void holdAgainstFace(ParticleSystem* particles, Vec2 outlet, Completion completion);
    void spray();
    void finishContact(SpaTool tool, spa::Step step);
    void steamComplition();
    void powerComplition1();
    void powerComplition2();
    void powerComplition3();

    // The girl.
    Layer* characterLayer = nullptr;
    Sprite *characterBody = nullptr, *characterFace = nullptr, *hair = nullptr;
    Sprite *eyeWhiteLeft = nullptr, *eyeWhiteRight = nullptr;
    Sprite *eyeBallLeft = nullptr, *eyeBallRight = nullptr;
    Sprite *eyeLashLeft = nullptr, *eyeLashRight = nullptr;
    Sprite *closedEyeLeft = nullptr, *closedEyeRight = nullptr;
    // Never shown: the body and the face have these painted on.
    Sprite *dress = nullptr, *eyebrow = nullptr, *lips = nullptr, *nose = nullptr;

    // What the facial takes away.
    Sprite *darkCircles = nullptr, *faceDots = nullptr, *faceDirt = nullptr, *noseDirt = nullptr;
    Blemishes marks{}, pimples{}, browHairs{};
    std::array<bool, spa::kStepSlots> isStepDone{};

    // The panel.
    Sprite *toolPanel = nullptr, *nextPageArrow = nullptr, *prevPageArrow = nullptr;
    std::array<Layer*, spa::kLastPage + 1> pageLayers{};
    std::array<Sprite*, kSpaToolSlots> toolIcons{}, toolShadows{}, image_toolMove{};
    int currentPage = spa::kFirstPage;

    // The tool in hand.
    SpaTool selectedTool = kEmptyHand;
    bool isPickToolTaken = false;
    bool isCucumberTaken = false;
    Sprite *hitProbe = nullptr, *hitProbe2 = nullptr, *showerProbe = nullptr;
    ParticleSystem *sprayParticle = nullptr, *showerParticle = nullptr, *steamParticle = nullptr;
    ParticleSystem *glowParticle = nullptr, *shinerParticle = nullptr;

    // The masks.
    RenderTarget* cover = nullptr;
    Sprite* eraserBrush = nullptr;
    std::array<Sprite*, spa::kMaskCount> maskOverlays{};
    std::array<Sprite*, 24> maskPoints{};
    std::array<Sprite*, 38> waterDrops{};
    Vec2 lastPaintPoint, brushPoint;
    int dotCounter = 0;
    bool maskComplete = false;

    // Guidance and sound.
    ParticleSetup* particleSetup = nullptr;
    std::array<HintAnimation*, kBlemishCount> hintAnimations{};
    spa::Instruction vocalStep = spa::kNoInstruction;
    std::array<bool, spa::kInstructionSlots> isVocalPlayed{};
    SoundId vocalId = kNoSound;
    SoundId loopSoundId = kNoSound;
    bool isLineCoolingDown = false;
    bool isRubSoundPlaying = false;
};

}  // namespace tovaline
