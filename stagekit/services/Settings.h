#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace stagekit {

/// Small values that survive a restart. A key that was never written, or does not hold the type asked
/// for, reads as false, 0 or empty text. The file holds only what XML 1.0 can: any other character of a
/// key or value is saved as U+FFFD.
class Settings {
public:
    /// Reads the file, if there is one. A damaged file is set aside under another name.
    explicit Settings(std::filesystem::path file);

    bool getBool(const std::string& key) const;
    int getInt(const std::string& key) const;
    float getFloat(const std::string& key) const;
    std::string getString(const std::string& key) const;
    std::vector<std::string> keys() const;

    // Each returns the store, so that the flush can follow in the same breath.
    Settings& setBool(const std::string& key, bool value);
    Settings& setInt(const std::string& key, int value);
    Settings& setFloat(const std::string& key, float value);
    Settings& setString(const std::string& key, const std::string& value);

    /// Writes the values to disk if any has changed. On failure they still hold until the game ends.
    void flush();

private:
    void setDamagedFileAside();

    std::filesystem::path file_;
    std::map<std::string, std::string> values_;
    bool hasChanged_ = false;
    bool hasWarned_ = false;
    bool mayWrite_ = true;
};

}  // namespace stagekit
