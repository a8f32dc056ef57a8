#include "sdl/Images.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <span>

#include "sdl/Sdl.h"
#include "services/Files.h"

namespace stagekit::sdl {
namespace {

Pixel premultiplied(SDL_Color color) {
    return Pixel::of({color.r, color.g, color.b}, color.a);
}

template <class Source, class Convert>
Image convertRows(const SDL_Surface& surface, Convert convert) {
    Image image(surface.w, surface.h);
    for (std::ptrdiff_t row = 0; row < surface.h; ++row) {
        const void* line = static_cast<const Uint8*>(surface.pixels) + row * surface.pitch;
        std::ranges::transform(std::span(static_cast<const Source*>(line), surface.w),
                               image.pixels.begin() + row * surface.w, convert);
    }
    return image;
}

// Most assets have a palette, and then only its entries need multiplying.
Image fromPalette(SDL_Surface& surface) {
    std::array<Pixel, 256> palette{};
    const SDL_Palette& colors = *surface.format->palette;
    std::transform(colors.colors, colors.colors + colors.ncolors, palette.begin(), premultiplied);
    if (Uint32 transparent = 0; SDL_GetColorKey(&surface, &transparent) == 0)
        palette[transparent & 0xff] = {};
    return convertRows<Uint8>(surface, [&](Uint8 index) { return palette[index]; });
}

Image toImage(const Surface& surface) {
    if (!surface) return {};
    const Uint32 format = surface->format->format;
    if (format == SDL_PIXELFORMAT_INDEX8) return fromPalette(*surface);
    if (format == SDL_PIXELFORMAT_RGBA32) {
        return convertRows<SDL_Color>(*surface, [](SDL_Color color) { return premultiplied(color); });
    }
    if (format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(surface.get())) {
        return convertRows<Color>(*surface, [](Color color) { return Pixel::of(color); });
    }
    return toImage(Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0)));
}

/// Whether the file's chunks lead to its end mark. The decoder does not notice when it runs out of
/// bytes, and would read a file that was cut short for ever.
bool isWholePng(std::string_view bytes) {
    constexpr std::size_t kSignature = 8;
    constexpr std::size_t kAroundData = 12;  // a chunk's length and type before it, its checksum after
    for (std::size_t chunk = kSignature; chunk + kAroundData <= bytes.size();) {
        if (bytes.substr(chunk + 4, 4) == "IEND") return true;
        Uint32 length = 0;
        std::memcpy(&length, &bytes[chunk], sizeof length);
        chunk += kAroundData + SDL_SwapBE32(length);
    }
    return false;
}

/// Whether the header claims a size that the game could use. The decoder makes room for every pixel
/// that the header claims before it reads one, so a few bytes could cost a gigabyte.
bool hasUsableSize(std::string_view bytes) {
    constexpr std::size_t kType = 12;  // after the signature and the first chunk's length
    constexpr std::size_t kSize = kType + 4;
    std::array<Uint32, 2> size{};
    if (bytes.size() < kSize + sizeof size || bytes.substr(kType, 4) != "IHDR") return false;
    std::memcpy(size.data(), &bytes[kSize], sizeof size);
    constexpr auto kLargestSide = static_cast<Uint32>(kLargestPictureSide);
    return SDL_SwapBE32(size[0]) <= kLargestSide && SDL_SwapBE32(size[1]) <= kLargestSide;
}

std::string lettersOf(const std::string& name) {
    std::string letters;
    for (const unsigned char character : name) {
        if (std::isalnum(character)) letters += static_cast<char>(std::tolower(character));
    }
    return letters;
}

std::map<std::string, std::filesystem::path> installedFonts() {
    std::map<std::string, std::filesystem::path> fonts;
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts", "/system/fonts"}) {
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator file(folder, error), end; file != end;
             file.increment(error)) {
            const std::filesystem::path& path = file->path();
            if (path.extension() == ".ttf" || path.extension() == ".otf")
                fonts[lettersOf(path.stem())] = path;
        }
    }
    return fonts;
}

}  // namespace

Image decodeImage(const std::filesystem::path& file) {
    if (!isRegularFile(file)) return {};
    std::size_t size = 0;
    const Owned<char, SDL_free> bytes(static_cast<char*>(SDL_LoadFile(file.c_str(), &size)));
    return bytes ? decodePng({bytes.get(), size}) : Image{};
}

Size measurePng(std::string_view png) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    constexpr std::size_t kWidth = 16;  // after the signature and the header chunk's length and type
    if (!png.starts_with(kSignature) || !isWholePng(png) || !hasUsableSize(png)) return {};
    std::array<Uint32, 2> side{};
    std::memcpy(side.data(), &png[kWidth], sizeof side);
    const Size size{static_cast<float>(SDL_SwapBE32(side[0])), static_cast<float>(SDL_SwapBE32(side[1]))};
    return size.width > 0 && size.height > 0 ? size : Size{};
}

// libpng keeps no shared state, and SDL guards the little that its surfaces share, so this runs on any
// thread.
Image decodePng(std::string_view png) {
    if (!isWholePng(png) || !hasUsableSize(png)) return {};
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())));
    return toImage(Surface(IMG_LoadPNG_RW(stream.get())));
}

std::string encodePng(const Image& image) {
    const Surface rgb(
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 24, SDL_PIXELFORMAT_RGB24));
    if (!rgb || SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                                  image.width * 4, SDL_PIXELFORMAT_RGB24, rgb->pixels, rgb->pitch) != 0) {
        return {};
    }

    std::string png;
    const Owned<SDL_RWops, SDL_FreeRW> stream(SDL_AllocRW());
    stream->hidden.unknown.data1 = &png;
    stream->write = [](SDL_RWops* self, const void* bytes, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(bytes), size * count);
        return count;
    };
    return IMG_SavePNG_RW(rgb.get(), stream.get(), 0) == 0 ? png : "";
}

Image letterText(const std::string& text, const std::filesystem::path& font, float size) {
    if (!isRegularFile(font) || TTF_Init() != 0) return {};
    Image image;
    if (const Owned<TTF_Font, TTF_CloseFont> face{TTF_OpenFont(font.c_str(), static_cast<int>(size))}) {
        image = toImage(
            Surface(TTF_RenderUTF8_Blended_Wrapped(face.get(), text.c_str(), {255, 255, 255, 255}, 0)));
    }
    TTF_Quit();
    return image;
}

std::filesystem::path findSystemFont(const std::string& family) {
    static const auto fonts = installedFonts();
    const std::string wanted = lettersOf(family);
    for (const std::string& name : {wanted, wanted + "regular", {"dejavusans"}, {"notosansregular"}}) {
        if (fonts.contains(name)) return fonts.at(name);
    }
    return fonts.empty() ? std::filesystem::path{} : fonts.begin()->second;
}

}  // namespace stagekit::sdl
