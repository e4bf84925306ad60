#pragma once
// The stage briefing over the stage map: the stage's title, goal and hint, its gold and diamond reward, its
// difficulty in heads and the gun it recommends. Accepting leads to the loadout.
#include "data/StageTables.h"
#include "ui/Dlgbase.h"

namespace dl {

class DlgTask final : public Dlgbase {
public:
    DlgTask(WindowServices& services, const StageTable<StageRecord>& stages);

    void create() override;
    void show() override;

protected:
    void reset() override;

private:
    const StageTable<StageRecord>& stages_;
};

} // namespace dl
