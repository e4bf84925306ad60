#pragma once
// The settings panel that unrolls over the menu: the sound-effects and music switches, applied to the audio
// at once and kept in the profile, a quit and a close. Any touch while it is up rolls it away again; the
// button under the finger still acts.
#include "screens/menu/ScreenServices.h"
#include "ui/Dlgbase.h"

namespace dl {

class ProgressSprite;

class DlgSetSystem final : public Dlgbase {
public:
    DlgSetSystem(WindowServices& services, const ScreenServices& screens);
    void create() override;
    void show() override;

    /// A switch: its button, its profile key and the icons for on and off.
    struct Switch {
        const char* button;
        const char* key;
        const char* on;
        const char* off;
    };

protected:
    void reset() override;

private:
    /// Shows the switch's state on its icon, clicks, saves it and returns it.
    bool apply(const Switch& s, bool toggle);
    void applyEffects(bool toggle);
    void applyMusic(bool toggle);
    void open();
    void close();

    ScreenServices screens_;
    std::shared_ptr<ProgressSprite> backing_;
};

} // namespace dl
