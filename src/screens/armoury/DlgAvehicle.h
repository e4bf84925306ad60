#pragma once
// The boarding cut-scene played over a paused battle: hangar doors slam shut, gears turn, the tank's
// statistics fill, a boarding bar counts to 100 %, the doors open and the battle gets its continuation.
#include "core/Timer.h"
#include "screens/menu/ScreenServices.h"
#include "ui/DlgEffectsbase.h"

#include <functional>
#include <memory>

namespace dl {

class GunStatBars;
class Shake;
class Armature;

/// Window data: what runs once the doors are open again.
struct BoardingData {
    std::function<void()> Outcall;
};

class DlgAvehicle final : public DlgEffectsbase {
public:
    DlgAvehicle(WindowServices& services, const ScreenServices& screens);
    ~DlgAvehicle() override;
    void create() override;
    void show() override;

    /// The boarding bar's text at count n.
    static const char* boardingText(int n);
    int count() const { return n_; }

protected:
    void reset() override;

private:
    void setCloseActionsdoor();
    void setActionsProgressBar();
    void setProgressBar();
    void setOpenActionsdoor();
    void updateGunListDate();

    ScreenServices screens_;
    Timer timer_;
    std::function<void()> outcall_;
    std::shared_ptr<Node> panel_, label_, box_, bar_, left_, right_;
    std::shared_ptr<Armature> glow_;
    std::unique_ptr<GunStatBars> bars_;
    std::shared_ptr<Shake> shake_;
    int n_ = 0;
};

} // namespace dl
