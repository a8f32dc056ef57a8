/*
 * Answers host calls by method name; a name without a branch here does nothing and still returns
 * true.
 */
#include "DesktopHost.h"

#include <cstdio>

#include "core/Log.h"
#include "sdl/Desktop.h"

namespace tovaline {

using namespace stagekit;

bool DesktopHost::call(const HostMethod& method, const std::vector<HostArgument>& arguments) {
    if (method.name == "getInstance") sdl::requestQuit();
    // The picture's name must come first: `at` throws when the list is empty.
    if (method.name == "SaveImageAndroidJNI") share(std::get<std::string>(arguments.at(0)));
    return true;
}

void DesktopHost::showMessage(const std::string& text, const std::string& title) {
    sdl::showMessageBox(text, title);
}

void DesktopHost::share(const std::string& pictureName) const {
    // An absolute name would replace the directory, so names are relative.
    const std::filesystem::path picture = files_.writableDirectory() / pictureName;
    std::fprintf(stderr, "The picture is saved as %s\n", picture.c_str());
    if (!sdl::openInViewer(picture)) logWarning("this desktop has no viewer to open the picture with");
}

}  // namespace tovaline
