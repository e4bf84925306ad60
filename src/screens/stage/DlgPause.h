#pragma once
// The pause screen: the battle waits while it is up. It goes on with the stage or abandons it for the main
// menu, switches sound effects and music, and sets how fast dragging moves the aim.
#include "ui/Dlgbase.h"

namespace dl {

class Battle;

class DlgPause final : public Dlgbase {
public:
    DlgPause(WindowServices& services, Battle& battle);

    void create() override;
    void show() override;

protected:
    void reset() override;
    void OnEnterOrExit(std::string_view event) override;

private:
    void showSwitches();
    void saveSensitivity();

    Battle& battle_;
};

} // namespace dl
