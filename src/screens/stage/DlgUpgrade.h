#pragma once
// The level-up pop-up: grants the reward of every level passed the moment it is shown and shows the reward of
// the level reached. When that level unlocks a weapon the player did not have, its button leads on to the
// weapon reveal, whose OK runs the continuation and opens the armoury on the weapon; otherwise it only
// closes.
#include "screens/stage/RewardRow.h"
#include "ui/DlgEffectsbase.h"

#include <functional>
#include <optional>

namespace dl {

/// Window data: the level reached, the level before, and what follows a weapon reveal.
struct LevelUpData {
    int level = 1, lastlevel = 1;
    std::function<void()> call;
};

class DlgUpgrade final : public DlgEffectsbase {
public:
    explicit DlgUpgrade(WindowServices& services);

    void create() override;
    void show() override;
    /// False for the base gun of a family whose other gun the player owns.
    bool Compare_Gun(int gun) const;
    void setButton();

protected:
    void reset() override;

private:
    RewardRow row_;
    LevelUpData data_;
    std::optional<double> gunLock_;
};

} // namespace dl
