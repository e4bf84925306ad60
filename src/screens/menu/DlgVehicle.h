#pragma once
// The tank pop-up over the menu: while the tank is ten hours away it counts down and offers a confirm;
// once it is ready, an unlock that grants the tank with its first rounds and announces it. Window data, when
// given, is a call made as the pop-up starts to close.
#include "core/Timer.h"
#include "screens/menu/ScreenServices.h"
#include "ui/Dlgbase.h"

#include <functional>

namespace dl {

class Armature;

class DlgVehicle final : public Dlgbase {
public:
    using CallOK = std::function<void()>;
    /// The tank pickup whose picture the unlock's prompt shows.
    static constexpr int kTankPickup = 90002;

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
    std::shared_ptr<Armature> glow_;
};

} // namespace dl
