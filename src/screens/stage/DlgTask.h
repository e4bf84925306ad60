#pragma once
// The stage briefing over the stage map: the stage's title, goal and hint, its gold and diamond reward, its
// difficulty in heads and the gun it recommends; for the endless stage also the day's entry fee. Accepting
// checks the carried guns against the recommendation (offering the armoury when they fall short), charges the
// endless fee and leads to the loadout.
#include "core/Timer.h"
#include "data/StageTables.h"
#include "ui/DlgEffectsbase.h"

#include <functional>

namespace dl {

class DlgTask final : public DlgEffectsbase {
public:
    DlgTask(WindowServices& services, const StageRecords& stages, TimerRegistry& timers);

    void create() override;
    void show() override;
    /// True when a carried gun meets the recommended gun and level; otherwise the recommendation pops up.
    bool setPanel01();

protected:
    void reset() override;
    void OnEnterOrExit(std::string_view event) override;

private:
    const StageRecord* record() const;
    void set();
    /// Charges the endless fee, then runs `accepted`; a refused purchase changes nothing.
    void setMoney(std::function<void()> accepted);
    void showNextT();
    void accept();

    const StageRecords& stages_;
    Timer timer_;
    int config_ = 0;
    EntryFee pay_;
};

} // namespace dl
