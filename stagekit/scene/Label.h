#pragma once

#include <filesystem>

#include "scene/Sprite.h"

namespace stagekit {

/// Lines of text, aligned left and top, in white until the label is given a colour.
class Label : public Sprite {
public:
    /// In a font file among the assets.
    static Ref<Label> withFontFile(const std::string& text, const std::string& fontFile, float size);
    /// In a font of the device.
    static Ref<Label> withSystemFont(const std::string& text, const std::string& family, float size);

    Label(const std::string& text, const std::string& fontName, const std::filesystem::path& font,
          float size);

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace stagekit
