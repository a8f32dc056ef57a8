// Each builder makes a node and adds it to a parent, which owns it. Positions are taken as they are:
// the caller applies the layout factors.
#pragma once

#include <string>

#include "scene/Label.h"
#include "scene/Menu.h"
#include "scene/ParticleSystem.h"

namespace tovaline {

using namespace stagekit;

/// The sprite gets the layout scale when its parent is a layer; any other parent passes on its own.
Sprite* createSprite(Node* parent, const std::string& file, Vec2 position, int z = 0);
Sprite* createSprite(Node* parent, const std::string& file, float x, float y, int z = 0);
Sprite* createSprite(Node* parent, const Ref<Texture>& texture, float x, float y, int z);

/// Centred on the window. `tallFile` may be null; when it is not, the tall layout shows it, unscaled.
Sprite* createBackground(Node* parent, const char* file, const char* tallFile);

/// A button in a menu of its own.
MenuItem* createButton(Node* parent, const std::string& normalImage, const std::string& selectedImage,
                       MenuItem::Callback callback, float x, float y);

/// In a font file of the assets. Such a label stays white, whatever the colour.
Label* createLabel(Node* parent, const std::string& text, const std::string& font, float size, float x,
                   float y, Color color, int tag);
/// In a font of the device.
Label* createLabelSystem(Node* parent, const std::string& text, const std::string& font, float size, float x,
                         float y, Color color, int tag);

ParticleSystem* AddParticle(Node* parent, const char* plist, Vec2 position, bool stopAtOnce,
                            bool removeWhenFinished, int z);

/// Covers the node with a spinner and the word "loading" in the player's language.
void AddLoadingScreen(Node* node);
void RemoveLoadingScreen(Node* node);

}  // namespace tovaline
