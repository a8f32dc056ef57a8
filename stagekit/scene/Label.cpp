/*
 * Makes a sprite whose picture is its text, drawn once at construction by the stage's canvas.
 */
#include "scene/Label.h"

#include "scene/Stage.h"

namespace stagekit {

Ref<Label> Label::withFontFile(const std::string& text, const std::string& fontFile, float size) {
    return make<Label>(text, fontFile, stage().files().asset(fontFile), size);
}

Ref<Label> Label::withSystemFont(const std::string& text, const std::string& family, float size) {
    return make<Label>(text, family, stage().canvas().systemFont(family), size);
}

Label::Label(const std::string& text, const std::string& fontName, const std::filesystem::path& font,
             float size)
    : Sprite(textureOf("", stage().canvas().letter(text, font, size))), text_(text) {
    // Empty text may rightly have no bitmap; any other text without one reports the font under the
    // caller's name for it.
    if (!text.empty() && !texture()->bitmap()) stage().files().reportMissing(fontName);
}

}  // namespace stagekit
