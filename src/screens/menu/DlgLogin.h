#pragma once
// The title screen, first at every launch: the game's name over a street at dusk, a large way in and a
// small store-account login that only a phone build can answer. Either way leads to the loading window
// and destroys this one.
#include "screens/menu/ScreenServices.h"
#include "ui/DlgEffectsbase.h"

namespace dl {

class DlgLogin final : public DlgEffectsbase {
public:
    DlgLogin(WindowServices& services, const ScreenServices& screens);
    void create() override;
    void show() override;
    /// The store's answer: "1" (done) goes on, anything else leaves the screen as it is.
    void sdklogin(Result result, const std::string& payload);

protected:
    std::vector<std::string> armatures() const override;

private:
    void goOn();

    ScreenServices screens_;
};

} // namespace dl
