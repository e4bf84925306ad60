#pragma once
// The tank pop-up over the menu: while the tank is ten hours away it counts down and offers a confirm;
// once it is ready, an unlock that grants the tank with its first rounds and announces it.
#include "core/Timer.h"
#include "screens/menu/ScreenServices.h"
#include "ui/Dlgbase.h"

namespace dl {

class DlgVehicle final : public Dlgbase {
public:
    DlgVehicle(WindowServices& services, const ScreenServices& screens);
    void create() override;
    void show() override;
    void close();

protected:
    void reset() override;
    void OnEnterOrExit(std::string_view event) override;

private:
    void tick();
    void confirm();
    void unlock();

    ScreenServices screens_;
    Timer countdown_;
    std::shared_ptr<Node> panel_, confirm_, unlock_, info_, time_;
};

} // namespace dl
