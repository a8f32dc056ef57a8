#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "kit/Activity.h"
#include "kit/ParticleSetup.h"
#include "scene/BarMeter.h"
#include "scene/ParticleSystem.h"
#include "scene/RenderTarget.h"
#include "treatment/TreatmentTool.h"

namespace tovaline {

/// The face treatment's sparkle layer, while its scene lives.
inline ParticleSetup* tool_particle = nullptr;

/// The face treatment: twelve tools in a fixed order, each unlocked by the one before.
///
/// Every node is built once; what is finished is parked or hidden. Progress is counted in the moves during
/// which an unseen probe meets its target. The covers only show where the finger has been.
class TreatmentView : public Activity, public Factories<TreatmentView> {
public:
    /// The picture behind all the rest, and the largest that the screen shows.
    static constexpr const char* kBackdrop = "Treatment_Background.png";
    ~TreatmentView() override;
    bool init();

    // TreatmentVoice.cpp: what she says, and how she looks.
    void Start_Vocal();
    void vocal_call();
    void randum_Appreciation();
    void setIsSFX();
    void Tap_Sound();
    void Entry_Sound();
    void setEyeBlink();
    void Sad_Animation();
    void Happy_Animation();
    void Normal_Animation();
    void Random_Animation();

    // TreatmentCovers.cpp: each bake draws over what its cover already holds.
    void Visit_Render();
    void rush_visit();
    void rush_visit2();
    void dirt_visit();
    void cloth_visit();
    void wax_Visit();
    void wax_Visit2();
    void clear_texture();
    void rush_visit_Call();

    // TreatmentPanel.cpp: what the steps leave for later.
    void injection_done();
    void set_eybroetool();
    void spray_true();
    void start_touch();
    void onClickNextPrevious(Node* /*sender*/) {}

private:
    using enum TreatmentTool;
    template <std::size_t count>
    using Sprites = std::array<Sprite*, count>;
    template <std::size_t count>
    using Meters = std::array<BarMeter*, count>;

    /// An icon's opacity says whether it can be picked, and its tag whether it has been.
    enum IconOpacity { kLocked = 150, kAvailable = 255 };
    enum IconTag { kUnpicked, kPicked };

    enum InstructionLine {
        kNoLine,
        kIceLine,
        kInjectorLine,
        kPimpleLine,
        kWrapLine,
        kLaserLine,
        kWipeLine,
        kHairLine,
        kBandageLine,
        kSpareLine,
        kSprayLine,
        kCreamLine,
        kLineCount,
    };

    /// Which cream: the one across her brows, then the one above her lips.
    enum Cream { kBrowCream, kLipCream };
    enum WaxInjury { kLeftBrowPatch, kRightBrowPatch, kLipPatch };

    /// All that belongs to one of the twelve steps.
    struct Step {
        Sprite* hint;
        InstructionLine line;
        Node* moving;   // follows the finger
        Node* resting;  // stands for it in the panel meanwhile
        std::span<Sprite* const> markers;
    };

    static bool meets(const Node* probe, const Node* target) {
        return probe->box().intersects(target->box());
    }
    static void parkAll(std::initializer_list<Node*> nodes) { std::ranges::for_each(nodes, park); }
    /// Parks it at scale 0, so that nothing can ever meet it again.
    static void retire(Node* defect);

    // TreatmentScene.cpp and TreatmentProps.cpp: the set-up.
    void addCharacter();
    void addDefects();
    void addPimples();
    void addCovers();
    void addBrushes();
    void addCreams();
    void scheduleStart();
    void addInjector();
    void addMovingTools();
    void addTargetBoxes();
    void addMarkers();
    void addProgressMeter();
    void addGuidesAndHints();

    // TreatmentPanel.cpp
    void addToolPanel();
    Sprite* iconOf(TreatmentTool tool) const { return toolIcons[slotOf(tool)]; }
    Step stepOf(TreatmentTool tool) const;
    void pickFromPanel();
    void setIcons(std::initializer_list<TreatmentTool> tools, IconOpacity opacity);
    void replaceIcons(std::initializer_list<TreatmentTool> finished,
                      std::initializer_list<TreatmentTool> next);
    /// Locks the tool for good, takes its hint away and unlocks the next.
    void handOver(TreatmentTool finished, TreatmentTool next);

    // TreatmentTouch.cpp
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void startSelectedTool();
    void putBackSelectedTool();
    bool isInHand(TreatmentTool tool) const;
    Vec2 besideFinger(Vec2 offset) const { return touchPoint + scaled(offset); }
    /// Shows the tool in hand at an offset from the finger, in place of its icon and the top buttons.
    void carry(Vec2 offset);
    /// The reverse: the tool in hand is back in the panel, and the hand is empty.
    void letGo();

    // What the steps share.
    void sayOnce(InstructionLine line);
    void praise();
    /// Starts a second of the sound unless one is still playing; returns whether it did.
    bool playRubSound(const char* sound);
    void showMood(const char* face, const char* mouth);
    void rubAway(RenderTarget* cover, Sprite* brush, const Touch& touch, Vec2 offset);
    void setMeterVisible(bool visible);
    void advanceMeter(double percent);
    void resetMeter();
    static void sparkleAt(const Node* node, float delaySeconds = 0.1f);

    // TreatmentFirstAid.cpp: ice, injections and pimples.
    void moveIce(const Touch& touch);
    void finishIce();
    void moveInjector();
    void testPlunger();
    void pushPlunger();
    void withdrawInjector();
    void movePimpleRemover();
    void movePimpleWrap();
    void wrapPimple(std::size_t k);

    // TreatmentDressing.cpp: bandages, cotton and laser.
    void moveBandage();
    void testBandageSwipes();
    void movePlucker(const Touch& touch);
    void wipeRashWaters(const Touch& touch);
    void moveLaser(const Touch& touch);
    void burnRash(std::size_t k);
    void switchOffLaserRay();

    // TreatmentCleaning.cpp: sponge, hairs, spray and towel.
    void moveSponge(const Touch& touch);
    void countSpongeHit(int& hits, bool& isDone);
    void moveHairRemover();
    void moveSpray();
    void sprayGerm(std::size_t k);
    void moveTowel(const Touch& touch);
    void wipeGermWater(std::size_t k);

    // TreatmentWaxing.cpp: the creams and the finish.
    void startWaxing();
    void moveWaxing(const Touch& touch);
    void spreadCream(Cream cream, RenderTarget* cover, Sprite* brush, const Touch& touch);
    void applyBrowCream(const Touch& touch);
    void applyLipCream(const Touch& touch);
    void finishCream(Cream cream, RenderTarget* cover);
    void setWaxingIcons(IconOpacity opacity);
    bool isOverReadyCream(Cream cream) const;
    void peelOff(Cream cream);
    void pullBrowCream();
    void celebrate();

    // The touch.
    Vec2 injectorTouchPoint, panelTouchPoint, touchBeganPoint, swipeStartPoint;

    // The girl.
    Layer* characterLayer{};
    Sprite *characterBody{}, *eyeWhite{}, *eyeBallLeft{}, *eyeBallRight{}, *eyeLash{}, *closedEyes{};
    Sprite *faceExpression{}, *lips{}, *hairTowel{};

    // What ails her, and what mends it.
    Sprite *faceDots{}, *bigInjury{};
    Sprites<2> rashes{}, rashWaters{}, creams{};
    Sprites<3> injectionInjuries{}, crackInjuries{}, bandages{}, waxInjuries{};
    Sprites<4> germs{}, germWaters{}, pimples{}, pimpleDots{}, pimpleGlows{}, fadingPimples{};
    Sprites<5> hairs{};
    RenderTarget *injuryCover{}, *rashCover{}, *rashWaterCover{}, *faceDotCover{}, *germWaterCover{};
    Ref<RenderTarget> creamCover1, creamCover2;

    // The panel and the tools.
    Sprite *toolPanel{}, *waxingToolIcon{};
    Layer *toolPanelLayer{}, *injectorLayer{};
    Sprites<kTreatmentSlots> toolIcons{};
    int currentPage = 0;
    TreatmentTool selectedTool = IceBowlBack;
    Sprite *injectorBody{}, *injectorPlunger{}, *injectorOverlay{};
    BarMeter* injectorBlood{};
    Sprite *movingIce{}, *movingPimpleRemover{}, *movingPimpleWrap{}, *movingBandage{}, *movingPlucker{};
    Sprite *movingCotton{}, *movingLaser{}, *laserRay{}, *movingSponge{}, *movingHairRemover{};
    Sprite *movingSpray{}, *movingTowel{}, *movingWaxingTool{};
    ParticleSystem* sprayParticle{};

    // Never seen: erasers, probes and the boxes that they are tested against.
    Sprite *eraserBrush{}, *eraserBrush2{}, *waxBrush{}, *rubProbe{}, *rubProbe2{}, *tipProbe{},
        *pimpleProbe{};
    Sprite *spongeTargetLeft{}, *spongeTargetRight{};
    Sprite *cream1TargetLeft{}, *cream1TargetRight{}, *cream2TargetLeft{}, *cream2TargetRight{};

    // What guides the player.
    Sprites<12> toolHints{};
    Sprite *iceMarker{}, *faceDotMarker{}, *injectorGuideArrow{}, *progressBar{};
    BarMeter *injectorGuideLine{}, *progress_tool{};
    Sprites<2> rashWaterMarkers{}, rashMarkers{}, creamGuideArrows{};
    Sprites<3> injectionMarkers{}, crackMarkers{}, waxMarkers{}, bandageGuideArrows{};
    Sprites<4> pimpleMarkers{}, wrapMarkers{}, germMarkers{}, germWaterMarkers{};
    Sprites<5> hairMarkers{};
    Meters<2> creamGuideLines{};
    Meters<3> bandageGuideLines{};

    // Sound.
    InstructionLine vocalStep = kNoLine;
    std::array<bool, kLineCount> isVocalPlayed{};
    SoundId loopSoundId = kNoSound;
    bool isRubSoundPlaying{};

    // How far each step has got, in the order of play.
    int iceHits{};
    bool isNeedlePlaced{}, isPlungerPushed{};
    std::array<bool, 3> isInjectionGiven{};
    int pimplesRemoved{}, pimplesWrapped{};
    std::array<int, 4> fadingPimpleOpacity{kOpaque, kOpaque, kOpaque, kOpaque};
    std::array<bool, 3> isBandagePlaced{};
    int bandagesApplied{};
    bool isInjuryRebakeDue{}, isCottonPicked{};
    std::array<int, 2> rashWaterHits{}, rashHits{};
    int rashWatersDone{}, rashesDone{};
    int spongeLeftHits{}, spongeRightHits{};
    bool isSpongeLeftDone{}, isSpongeRightDone{};
    std::array<bool, 5> isHairRemoved{};
    std::array<bool, 4> isGermSprayLocked{}, isGermSprayed{}, isGermWaterWiped{};
    std::array<int, 4> germWaterHits{};
    int cream1LeftHits{}, cream1RightHits{}, cream2LeftHits{}, cream2RightHits{};
    bool isCream1LeftDone{}, isCream1RightDone{}, isCream2LeftDone{}, isCream2RightDone{};
    std::array<bool, 2> isCreamReady{};
};

}  // namespace tovaline
