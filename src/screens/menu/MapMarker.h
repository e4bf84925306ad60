#pragma once
// One stage's place on the stage map: its region, number and type, the arrows from the stage before, and a
// blood stain that deepens over the first hour the stage waits open. Plays the open stage's effects, the
// burst when the stage is cleared and the lighting of its path when it opens. The only writer of the stage
// modes (1 locked, 2 open, 3 cleared, 4 hidden), each write saving the whole list.
#include "data/StageTables.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dl {

class Armature;
class AssetCache;
class CheckBox;
class Engine;
class Node;
class PropManager;
class Sprite;

enum class StageMode { Locked = 1, Open = 2, Cleared = 3, Hidden = 4 };

/// The type number 1 to 4 (kill, hold, boss, bonus), 0 for none.
int stageType(const StageRecord& record);

class MapMarker {
public:
    struct Services {
        Engine& engine;
        PropManager& props;
        std::function<std::int64_t()> now;
        std::function<void(const std::string&)> playSound;
    };
    /// `node` is a fresh clone of the map's marker template.
    MapMarker(Services services, int stage, const StageRecord& record, std::shared_ptr<Node> node);

    int id() const { return id_; }
    const std::shared_ptr<Node>& node() const { return node_; }
    const std::shared_ptr<CheckBox>& region() const { return region_; }
    const std::shared_ptr<CheckBox>& animationBox() const { return animation_; }
    Vec2 mapPosition() const { return position_; }
    StageMode getMode() const;
    bool getplay() const { return built_; }
    const std::vector<std::shared_ptr<Sprite>>& arrows() const { return arrows_; }
    std::uint8_t bloodOpacity() const;

    /// Builds the arrow path from the stage before.
    void IniterWay(const MapMarker& previous);
    /// Builds the effects, once.
    void Initer();
    /// Stores the mode when one is given, shows the current one and saves the list.
    void setCheckpointIDMode(std::optional<StageMode> mode = {});
    void setBlood();
    /// The clear animation; `done` runs at its end, 2.1 s on.
    void Clear(std::function<void()> done);
    /// The opening animation; `done` runs once the path is lit and the cross has started.
    void New(std::function<void()> done);

private:
    void setCheckpointIDAttribute();
    void showLit(bool lit);
    Armature* effect(const std::shared_ptr<Armature>& a) const { return a.get(); }
    std::shared_ptr<Armature> makeEffect(const std::string& movement, int z);
    void saveModes() const;
    std::string regionPicture(int suffix) const;

    Services services_;
    int id_;
    StageRecord record_;
    Vec2 position_;
    std::shared_ptr<Node> node_;
    std::shared_ptr<CheckBox> region_, animation_;
    std::shared_ptr<Node> blood_, complete_, completeLabel_, typeLabel_, numberLabel_, icon_, iconImage_;
    float width_ = 0, height_ = 0, vector_ = 0;
    std::vector<std::shared_ptr<Sprite>> arrows_;
    std::shared_ptr<Armature> main_, burst_, cross_, scan_;
    bool built_ = false;
    bool burstPending_ = true;
};

} // namespace dl
