/*
 * Makes sprites, buttons, labels, particles and the loading screen, and adds them to a parent
 * node. The file-name forms of createSprite load the texture and end in the texture form, which
 * decides on the layout scale; both label builders share placeLabel. The loading screen is built
 * from createSprite too, and its fixed tags are what RemoveLoadingScreen finds its parts by.
 */
#include "kit/Builders.h"

#include "core/Log.h"
#include "kit/Globals.h"
#include "kit/Layout.h"
#include "motion/Actions.h"

namespace tovaline {
namespace {

// The tags run on from 7777 to 7779. Other children of a covered node must not use them, or
// RemoveLoadingScreen could take those away instead.
enum LoadingTag { kLoadingBackground = 7777, kLoadingSpinner, kLoadingTitle };
constexpr int kLoadingZ = 455564566;

// The name goes into a picture's file name: LanguageID 15 gives Title_Spanish.png. An id without a
// case falls back to English, and a new case needs its own picture.
const char* loadingLanguage() {
    switch (LanguageID) {
        case 2: return "Arabic";
        case 10: return "German";
        case 15: return "Spanish";
        case 19: return "French";
        case 21: return "Hindi";
        case 26: return "Japanese";
        case 29: return "Korean";
        case 34: return "Dutch";
        case 41: return "Russian";
        case 54: return "Chinese";
        default: return "English";
    }
}

Label* placeLabel(Node* parent, const Ref<Label>& label, Vec2 position, int tag) {
    label->setAnchor({0.5f, 0.7f});
    label->setPosition(position);
    setLayoutScale(label.get());
    return parent->addChild(label, 1, tag);
}

}  // namespace

Sprite* createSprite(Node* parent, const std::string& file, Vec2 position, int z) {
    return createSprite(parent, loadTexture(file), position.x, position.y, z);
}

Sprite* createSprite(Node* parent, const std::string& file, float x, float y, int z) {
    return createSprite(parent, loadTexture(file), x, y, z);
}

Sprite* createSprite(Node* parent, const Ref<Texture>& texture, float x, float y, int z) {
    Sprite* sprite = parent->addChild(make<Sprite>(texture), z);
    sprite->setPosition({x, y});
    // A sprite inside another node already inherits that node's scale; scaling it here as well
    // would apply the layout factor twice.
    if (dynamic_cast<Layer*>(parent)) setLayoutScale(sprite);
    return sprite;
}

Sprite* createBackground(Node* parent, const char* file, const char* tallFile) {
    const bool isTall = tallFile && isIphone5;
    Sprite* background = parent->addChild(make<Sprite>(isTall ? tallFile : file));
    background->setPosition(windowCentre());
    if (!isTall) setLayoutScale(background);
    return background;
}

MenuItem* createButton(Node* parent, const std::string& normalImage, const std::string& selectedImage,
                       MenuItem::Callback callback, float x, float y) {
    Menu* menu = parent->addChild(make<Menu>());
    // The menu carries the position and the button stays at the menu's origin, so moving the
    // button later is relative to that point.
    menu->setPosition({x, y});
    MenuItem* button = menu->addChild(make<MenuItem>(normalImage, selectedImage, std::move(callback)));
    setLayoutScale(button);
    return button;
}

Label* createLabel(Node* parent, const std::string& text, const std::string& font, float size, float x,
                   float y, Color /*color*/, int tag) {
    return placeLabel(parent, Label::withFontFile(text, font, size), {x, y}, tag);
}

Label* createLabelSystem(Node* parent, const std::string& text, const std::string& font, float size, float x,
                         float y, Color color, int tag) {
    Label* label = placeLabel(parent, Label::withSystemFont(text, font, size), {x, y}, tag);
    label->setColor(color);
    return label;
}

ParticleSystem* AddParticle(Node* parent, const char* plist, Vec2 position, bool stopAtOnce,
                            bool removeWhenFinished, int z) {
    ParticleSystem* particles = parent->addChild(make<ParticleSystem>(plist), z);
    particles->setPosition(position);
    particles->setRemoveWhenFinished(removeWhenFinished);
    if (stopAtOnce) particles->stopEmitting();
    return particles;
}

void AddLoadingScreen(Node* node) {
    const auto add = [node](const std::string& file, Vec2 position, LoadingTag tag) {
        Sprite* sprite = createSprite(node, file, position, kLoadingZ);
        sprite->setTag(tag);
        return sprite;
    };
    add("Loading_Bgipad.png", windowCentre(), kLoadingBackground);
    // A step of 20 degrees in 0.1 s makes a full turn in 1.8 s.
    add("Loading_Loading.png", windowCentre(), kLoadingSpinner)->run(forever(rotateBy(0.1f, 20)));
    add(formatted("Title_%s.png", loadingLanguage()), windowCentre() + scaled(0, 200), kLoadingTitle);
}

void RemoveLoadingScreen(Node* node) {
    for (const int tag : {kLoadingBackground, kLoadingSpinner, kLoadingTitle}) {
        // A part that is absent is skipped, so the call changes nothing when no loading screen is
        // up.
        if (Node* child = node->childWithTag(tag)) child->removeFromParent();
    }
}

}  // namespace tovaline
