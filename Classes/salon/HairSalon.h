#pragma once

#include "kit/Activity.h"
#include "salon/SalonLayout.h"
#include "salon/Strand.h"
#include "scene/Foam.h"
#include "scene/ParticleSystem.h"

namespace tovaline {

/// The first activity. Her hair is a few hundred strands, which twelve tools and twelve colours work on in
/// any order. One of them is always selected, and a drag anywhere uses it. There is no goal and no end.
class HairSalon : public Activity, public Factories<HairSalon> {
public:
    /// The picture behind all the rest, and the largest that the screen shows.
    static constexpr const char* kBackdrop = "HV_Background.png";
    bool init();

private:
    using Strand = salon::Strand;
    struct ToolHandling;

    // HairSalon.cpp: building the scene.
    void addRoom();
    void addButtons();
    void addOverlays();
    void start_Vocal();
    void TouchEnable() { Touch_Enable(); }

    // SalonHair.cpp: the head of hair.
    void addStrands();
    void SetDefaultHait();
    void SetPreviousRotation();
    int strandCount(salon::Side side) const { return side == salon::kFront ? frontHairCount : backHairCount; }
    Strand strandAt(salon::Side side, int index);
    /// The front strands in order, then the back ones.
    template <class Visitor>
    void forEachStrand(Visitor visit) {
        for (const salon::Side side : {salon::kFront, salon::kBack}) {
            for (int index = 0; index < strandCount(side); ++index) visit(strandAt(side, index));
        }
    }
    template <class Visitor>
    void forEachWorkableStrandAt(Vec2 point, Visitor visit) {
        forEachStrand([&](const Strand& strand) {
            if (strand.isWorkable() && strand.holds(point)) visit(strand);
        });
    }

    // SalonPanel.cpp: pages and picking.
    void addPanelTools();
    void addBottles();
    bool tapPanel();
    bool isTapped(const Sprite* item) const;
    void turnPage(Sprite* arrow, int pages);
    void showCurrentPage();
    void selectPageLeader();
    void beginPick();
    void selectTool(const salon::PanelTool& item);
    void selectBottle(const salon::Bottle& bottle);
    void ResetAllFlag();
    void putToolsBack();
    void putBottlesBack();
    void Check_Shadow();

    // SalonTouch.cpp: from the finger to the selected tool, and the sounds that go with it.
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    bool leaveByTopButton();
    void switchDryerOn();
    const ToolHandling& selectedHandling() const;
    void useTool(const ToolHandling& handling);
    void prepareTool(salon::SalonTool tool);
    void sayRepeatingLine(const ToolHandling& handling);
    void sayFirstUseLine(const ToolHandling& handling);
    void lockAppreciation();
    void startLoopSound(const char* sound);
    void stopLoopSound();
    void putToolDown();
    void parkOverlays();
    void EnableSoundFlag() { isLineCoolingDown = false; }
    void RandomEnable() { isAppreciationLocked = false; }
    /// The moment for a word of praise. She has none in the salon.
    void RandomAppriciation() {}

    // SalonCare.cpp: washing, combing, drying and regrowing.
    void Shampoo_Method(Vec2 point);
    void Towel_Method(Vec2 point);
    void Shower_Method(Vec2 point);
    void HairOilMethod(Vec2 point);
    void CombMethod(Vec2 point);
    void BlowerMethod(Vec2 point);
    static float changingAngleAccordingToCoordinateSystem(Vec2 from, Vec2 to, float angle);
    void addBubble(Vec2 position);
    void addDrop(const Strand& strand);
    void wipeBubbles(const Rect& area);
    void wipeDrops(const Rect& area);
    void removeBubblesAndDrops();
    void RemoveChildBubble(Node* bubble);
    void RemoveChildDrop(Node* drop);

    // SalonStyling.cpp: cutting, curling and dyeing.
    void SccisorMethod(Vec2 point);
    void TrimmerMethod(Vec2 point);
    void RazorMethod(Vec2 point);
    void StraightMethod(Vec2 point) { restyleAt(point, StrandStyle::Straight); }
    void CurlMethod(Vec2 point) { restyleAt(point, StrandStyle::Curl); }
    void SoftCurlMethod(Vec2 point) { restyleAt(point, StrandStyle::SoftCurl); }
    void ColorMethod(Vec2 point);
    void restyleAt(Vec2 point, StrandStyle style);
    void shorten(const Strand& strand, Vec2 at, float fullLength);
    void ParticleGenerator(const Sprite& strand, Vec2 at, float cut);
    void RemoveChildSeq(Node* piece) { piece->removeFromParent(); }
    Vec2 inWindow(Vec2 point) const { return toWindow().apply(point); }

    // SalonFace.cpp: her face, and the hand that shows an idle player what to do.
    void addFace();
    void EyeAnimation();
    void closeEyes();
    void openEyes();
    void Random_Animation();
    void Happy_Animation();
    void Angry_Animation();
    void Sad_Animation();
    void Normal_Animation();
    void pullFace(const char* eyebrowPicture, const char* lipsPicture);
    void addHintHand();
    void ShowHint();
    void ParticleOnHint();
    void withdrawHint(int opacity);

    static constexpr float kFacePeriod = 3;

    // The girl.
    Layer* characterLayer = nullptr;
    Sprite* characterBody = nullptr;
    Sprite* eyeWhite = nullptr;
    Sprite* eyeBallLeft = nullptr;
    Sprite* eyeBallRight = nullptr;
    Sprite* eyebrow = nullptr;
    Sprite* eyeLash = nullptr;
    Sprite* closedEyes = nullptr;
    Sprite* lips = nullptr;

    // Her hair. `strandAt` gathers what these hold of one strand.
    template <class T>
    using PerStrand = std::array<T, salon::kMostStrandsPerSide>;
    int frontHairCount = 0;
    int backHairCount = 0;
    PerStrand<Sprite*> FrontHair{};
    PerStrand<Sprite*> BackHair{};
    PerStrand<StrandStyle> isFrontHairStraight{};
    PerStrand<StrandStyle> isBackHairStraight{};
    std::array<PerStrand<float>, 2> prevRotation{};  // by side
    std::array<PerStrand<float>, 2> dragAngle{};

    Foam* bubbleBatch = nullptr;
    SpriteBatch* dropBatch = nullptr;
    int nextBubbleTag = 5000;
    int nextDropTag = 2000;

    // The panel.
    Sprite* toolPanel = nullptr;
    Sprite* nextPageArrow = nullptr;
    Sprite* prevPageArrow = nullptr;
    int currentPage = salon::kWashPage;
    salon::PerSlot<Sprite*> toolIcons{};
    salon::PerSlot<Sprite*> toolShadows{};
    salon::PerBottle<Sprite*> colorBottles{};  // the liquid, in its colour
    salon::PerBottle<Sprite*> bottleBodies{};  // the glass over it
    salon::PerBottle<Sprite*> bottleShadows{};

    // The tool in hand.
    salon::PerTool<bool> isToolSelected{};
    Color selectedColor{0, 0, 0};
    bool isToolInUse = false;
    Vec2 touchBeganPoint;
    Vec2 lastMovePoint;
    Sprite* hitProbe = nullptr;
    Sprite* shampooHand = nullptr;
    Sprite* towelOverlay = nullptr;
    Sprite* showerHead = nullptr;
    ParticleSystem* showerParticle = nullptr;
    ParticleSystem* dryerParticle = nullptr;
    ParticleSystem* magicParticle = nullptr;

    // Sounds.
    SoundId loopSoundId = kNoSound;
    bool canStartLoopSound = true;
    salon::PerTool<bool> isVocalPlayed{};
    bool isLineCoolingDown = false;
    bool isAppreciationLocked = false;

    Sprite* hintHand = nullptr;
    bool isHintEnabled = true;
};

}  // namespace tovaline
