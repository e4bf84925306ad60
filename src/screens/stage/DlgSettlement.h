#pragma once
// The stage result: the outcome's title and ribbon, the grade stamp, the stage's statistics and experience
// counted up into the player's career totals, then the stage reward or the weapon pack offer. Both buttons
// lead to the main menu and stay locked until the result is booked.
#include "core/Timer.h"
#include "platform/AudioDevice.h"
#include "screens/stage/StageCountUp.h"
#include "ui/DlgEffectsbase.h"

#include <memory>
#include <optional>

namespace dl {

class UIButton;

class DlgSettlement final : public DlgEffectsbase {
public:
    DlgSettlement(WindowServices& services, TimerRegistry& timers);

    void create() override;
    void show() override;
    /// The stage run's record: books the grade and starts the stamp and the count-up.
    void Updata(const FieldSource& fields) override;
    /// True once the count-up has been credited to the profile.
    bool booked() const { return booked_; }

protected:
    void reset() override;

private:
    void stamp();
    void startCount();
    void showCount();
    void credit();
    void handOff();
    void lockButtons(bool locked);
    double number(const FieldSource& fields, std::string_view name) const;

    Timer timer_;
    std::optional<StageCountUp> count_;
    std::array<double, 5> stats_{};
    double experience_ = 0, gained_ = 0, percentage_ = 0;
    int level_ = 1, win_ = 2;
    std::string rank_ = "d";
    bool booked_ = false;
    std::optional<SoundHandle> riseSound_;
};

} // namespace dl
