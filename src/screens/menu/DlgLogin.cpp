/*
 * Wires two buttons that both end in goOn(): btn_2 calls it directly, while btn_1 sends a login
 * request through the phone service and waits for sdklogin() to receive Done. Showing the window
 * also starts two walking armatures behind the title, the same two that armatures() names.
 */
#include "screens/menu/DlgLogin.h"

#include "engine/widget/Widget.h"
#include "platform/Log.h"
#include "player/SdkMgr.h"
#include "ui/GameUIManager.h"
#include "ui/UIButton.h"

namespace dl {

namespace {
constexpr const char* kButtonSound = "sounds/Button.mp3";
constexpr const char* kNearWalker = "dorvanex_monster1";
constexpr const char* kFarWalker = "dorvanex_monster2";
} // namespace

DlgLogin::DlgLogin(WindowServices& services, const ScreenServices& screens)
    : DlgEffectsbase(services, WindowId::StoreLogin), screens_(screens) {
    setBackdropAlpha(100);
}

void DlgLogin::create() {
    DlgEffectsbase::create();
    UIButton::create(seek<Widget>("btn_1"), "btn_1", [this] {
        playSound(kButtonSound);
        // Without a phone service the press plays its sound and nothing else happens.
        if (screens_.phone)
            screens_.phone->pay("sdklogin",
                                [this](Result r, const std::string& payload) { sdklogin(r, payload); });
    });
    UIButton::create(seek<Widget>("btn_2"), "btn_2", [this] {
        playSound(kButtonSound);
        goOn();
    });
}

void DlgLogin::show() {
    DlgEffectsbase::show();
    // The street comes alive behind the title: two of the dead shamble towards the light.
    createAnimation({{"walker_near", "Image_WalkerNear", kNearWalker, "Walk_action", 1.45f, {0, 0}},
                     {"walker_far", "Image_WalkerFar", kFarWalker, "Walk_action", 0.55f, {0, 0}}});
}

// Must name each rig that show() animates, so change the two lists together.
std::vector<std::string> DlgLogin::armatures() const {
    return {kNearWalker, kFarWalker};
}

void DlgLogin::sdklogin(Result result, const std::string& payload) {
    logInfo("sdklogin_callback:{} {}", result == Result::Done ? "1" : "0", payload);
    if (result == Result::Done)
        goOn();
}

void DlgLogin::goOn() {
    // The next window is opened before this one is destroyed, and no member is touched after that.
    services_.windows->show_window(WindowId::GameLoading);
    services_.windows->destroy_window(WindowId::StoreLogin);
}

} // namespace dl
