// Small things that only the desktop around the window knows or can do.
#pragma once

#include <filesystem>
#include <string>

namespace stagekit::sdl {

/// The user's own directory for an application's data; empty when there is none.
std::filesystem::path dataDirectory(const std::string& application);
std::filesystem::path programDirectory();
/// The user's language as a two-letter code; empty when unknown.
std::string userLanguage();

void showMessageBox(const std::string& text, const std::string& title);
/// Opens a file in whatever the desktop opens such files with.
bool openInViewer(const std::filesystem::path& file);
/// Ends `runFrameLoop` after this frame.
void requestQuit();

}  // namespace stagekit::sdl
