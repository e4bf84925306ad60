#pragma once
// The stage reward pop-up: grants the finished stage's reward the moment it is shown, the battle's graded
// gold and collected diamonds added to the stage's own, and shows it in up to four nodes. Either button
// closes it and runs its continuation once a showing. With nothing to show it never comes on screen and calls
// nothing.
#include "data/StageTables.h"
#include "screens/stage/RewardRow.h"
#include "ui/DlgEffectsbase.h"

#include <functional>

namespace dl {

/// Window data: the stage's config id (stage, 1000 + stage for a bonus stage, 9001 endless) and what follows.
struct StageRewardData {
    int CheckpointID = 0;
    std::function<void()> call;
};

class DlgProps final : public DlgEffectsbase {
public:
    DlgProps(WindowServices& services, const StageRecords& stages);

    void create() override;
    void show() override;
    /// Both buttons: close, then the continuation unless it already ran this showing.
    void Clear();

protected:
    void reset() override;

private:
    const StageRecords& stages_;
    RewardRow row_;
    bool bshow_ = false;
    std::function<void()> call_;
};

} // namespace dl
