#pragma once
// The start-up settings, fixed once the game boots. The build switch `gameTest` decides three of them: 1
// (shipped) is quiet and logs in through the store window, 0 is the debug build that opens the loading
// window first, any other value keeps the plain defaults.
#include <string>

namespace dl {

struct Settings {
    /// The build switch. Also decides whether the phone bridge is used at all (0: never).
    int gameTest = 1;
    /// Debug level: above 1 the audio service logs every call, at 2 an uncaught error is also shown on
    /// screen.
    int debug = 1;
    /// Frame statistics drawn on screen.
    bool debugFps = true;
    /// Login channel: empty opens the loading window first, anything else the store-login window.
    std::string loginSdk = "360";

    static constexpr int kGameFps = 48;
    static constexpr double kDesignWidth = 1136;
    static constexpr double kDesignHeight = 640;
    /// A desktop window is the design area at five sixths.
    static constexpr double kViewWidth = kDesignWidth / 1.2;
    static constexpr double kViewHeight = kDesignHeight / 1.2;
    static constexpr const char* kScaleMode = "EXACT_FIT";
    static constexpr const char* kGameName = "game";
    static constexpr const char* kOrientation = "portrait";
    static constexpr bool kLoadDeprecatedApi = false;

    /// The settings a build with this switch starts with.
    static Settings forBuild(int gameTest);
    double frameInterval() const { return 1.0 / kGameFps; }
};

/// Window ids of the two possible first windows.
constexpr int kLoadingWindow = 2;
constexpr int kStoreLoginWindow = 37;

/// The window the boot opens first.
inline int firstWindow(const Settings& settings) {
    return settings.loginSdk.empty() ? kLoadingWindow : kStoreLoginWindow;
}

} // namespace dl
