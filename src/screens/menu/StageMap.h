#pragma once
// The stage map: the menu's horizontal scroll view over a strip of background tiles, one marker a stage.
// Decides which stage is open, lets the player pick only that one, plays the clear animation after a won
// stage and opens the next, and scrolls to a marker. `Table_GameWin` carries {picked stage, result} from a
// pick to the return after the battle.
#include "screens/menu/MapMarker.h"

#include "ui/RadioGroup.h"

#include <functional>
#include <memory>
#include <vector>

namespace dl {

class ScrollView;

class StageMap {
public:
    using PickHandler = std::function<void(int stage)>;
    static constexpr int kTileWidth = 1136;
    static constexpr int kMarkerZ = 10;
    static constexpr float kMarkerScale = 0.7f;

    /// Builds every marker from `stages` (records numbered from 1) over `view`, with clones of `marker`.
    StageMap(MapMarker::Services services, std::shared_ptr<ScrollView> view, std::shared_ptr<Node> marker,
             const StageTable<StageRecord>& stages);

    ScrollView& view() const { return *view_; }
    int tileCount() const { return tiles_; }
    const std::vector<std::unique_ptr<MapMarker>>& markers() const { return markers_; }
    MapMarker* marker(int stage) const;

    /// The opening pass: up to `Table_Checkpoint` stages that are not cleared become open.
    void setShowCheckpoint();
    /// Clears the selection and arms picking.
    void InGame(PickHandler handler);
    /// After a won stage: clear animation, the next stage opened, then `done`; otherwise a jump to the open
    /// stage and `done` at once.
    void UpgradeCheckpoint(std::function<void()> done);
    void Move(Vec2 at);
    void jumpMove(Vec2 at);
    /// The scroll percents that centre a map position.
    Vec2 percentFor(Vec2 at) const;

private:
    void pick(int stage);

    MapMarker::Services services_;
    std::shared_ptr<ScrollView> view_;
    std::shared_ptr<Node> template_;
    int tiles_ = 1;
    std::vector<std::unique_ptr<MapMarker>> markers_;
    RadioGroup regions_, animations_;
    PickHandler handler_;
};

} // namespace dl
