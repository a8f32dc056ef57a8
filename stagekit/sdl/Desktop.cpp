/*
 * Wraps SDL's desktop calls and turns the strings and lists that SDL allocates into plain C++
 * values.
 */
#include "sdl/Desktop.h"

#include <cctype>

#include "core/Log.h"
#include "sdl/Sdl.h"

namespace stagekit::sdl {
namespace {

std::filesystem::path takePath(char* path) {
    // Frees SDL's string on return, after the path has copied it.
    const Owned<char, SDL_free> owner(path);
    return path ? path : "";
}

}  // namespace

std::filesystem::path dataDirectory(const std::string& application) {
    return takePath(SDL_GetPrefPath("", application.c_str()));
}

std::filesystem::path programDirectory() {
    return takePath(SDL_GetBasePath());
}

std::string userLanguage() {
    const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    // SDL ends the list with an entry whose language is null, so an empty list gives an empty
    // string.
    return locales && locales->language ? locales->language : "";
}

void showMessageBox(const std::string& text, const std::string& title) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

bool openInViewer(const std::filesystem::path& file) {
    std::string url = "file://";
    // Unsigned, because `std::isalnum` is undefined for negative values. Escapes go byte by byte:
    // a space becomes %20, and é in UTF-8 becomes %C3%A9.
    for (const unsigned char character : std::filesystem::absolute(file).string()) {
        const bool isPlain =
            std::isalnum(character) || std::string_view("/._-").find(character) != std::string_view::npos;
        url += isPlain ? std::string(1, static_cast<char>(character)) : formatted("%%%02X", character);
    }
    return SDL_OpenURL(url.c_str()) == 0;
}

void requestQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL copies the event into its queue, where `Controls::poll` finds it and returns false.
    SDL_PushEvent(&quit);
}

}  // namespace stagekit::sdl
