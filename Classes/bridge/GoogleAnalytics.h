#pragma once

#include <string>

namespace tovaline {

/// Reports screen views through the host's analytics class. A host without one costs a debug line a call.
class GoogleAnalytics {
public:
    GoogleAnalytics() = delete;

    static void setTrackerWithTrackingId(const std::string& trackingId);
    static void sendScreen(const std::string& screenName);
    static void setTrackUncaughtExceptions(bool on);
    static void setDispatchInterval(int interval);
    static void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                          long value);
    static void setCustomDimension(int index, const std::string& value);
};

}  // namespace tovaline
