#include <cstdio>
#include <cstdlib>
#include <random>
#include <span>
#include <stdexcept>

#include "DesktopHost.h"
#include "core/Log.h"
#include "kit/Layout.h"
#include "scene/Stage.h"
#include "sdl/Desktop.h"
#include "sdl/FrameLoop.h"
#include "sdl/Mixer.h"
#include "sdl/Window.h"
#include "shell/ShellApplication.h"

namespace {

using namespace stagekit;

constexpr const char* kUsage = "usage: tovaline [--verbose]\n";

/// An installed game finds its assets beside itself, and one that was just built in the source tree.
std::filesystem::path assetDirectory() {
    std::error_code ignored;
    const std::filesystem::path installed = sdl::programDirectory() / TOVALINE_INSTALLED_ASSETS;
    return std::filesystem::is_directory(installed, ignored) ? installed : TOVALINE_SOURCE_ASSETS;
}

std::filesystem::path dataDirectory() {
    std::filesystem::path directory = sdl::dataDirectory("tovaline");
    if (!directory.empty()) return directory;
    // Nothing can be made under this path, so every attempt to save fails with a warning of its own.
    logWarning("there is no writable data directory; nothing will be saved");
    return "/dev/null";
}

void play() {
    tovaline::ShellApplication application;
    Files files(assetDirectory(), dataDirectory());
    // The window comes first: without one, there is no point in saying that sound is missing too.
    auto window = sdl::openWindow("Tovaline", application.contextAttributes(), tovaline::kScreenShape,
                                  files.asset("icon.png"));
    const std::unique_ptr<Audio> speakers = sdl::openAudio(files);
    tovaline::DesktopHost host(files);

    Stage desktop({.openView = [&](auto&&...) { return std::move(window); },
                   .files = files,
                   .audio = *speakers,
                   .host = host,
                   .language = sdl::userLanguage(),
                   .seed = std::random_device()()});
    application.launch();
    sdl::runFrameLoop();
}

}  // namespace

int main(int count, char** arguments) {
    for (const std::string_view argument : std::span(arguments, count).subspan(1)) {
        if (argument == "--verbose") {
            setLogSink(standardErrorSink(LogLevel::Debug));
        } else if (argument == "--help") {
            std::fputs(kUsage, stdout);
            return EXIT_SUCCESS;
        } else {
            std::fprintf(stderr, "tovaline: unknown option \"%s\"\n%s", argument.data(), kUsage);
            return 2;
        }
    }
    try {
        play();
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "tovaline: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
