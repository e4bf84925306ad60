#pragma once
// The battlefield of a stage: three image layers with parallax under a fixed crosshair, aimed by dragging
// the map; the hidden barrier grid (floor, sky, walls), the cover objects and decorations of the current
// map, and the screen effects. Starts a stage, loads each of its maps and runs its clock (StageClock).
// Positions are map coordinates: the near layer's 2048 x 1024 space, drawn at scale 1.5.
#include "battle/scene/LayerJolts.h"
#include "battle/scene/StageClock.h"
#include "data/MapTables.h"
#include "data/StageTables.h"
#include "platform/Geometry.h"
#include "platform/Input.h"

#include <memory>
#include <optional>
#include <vector>

namespace dl {

class Armature;
class BattleEntity;
class GameSenceManager;
class Node;
class PropManager;
class Sprite;
class TileMap;
struct BattleContext;
struct KeyListener;
struct MultiTouchListener;

/// What a map point shows in the barrier grid.
enum class BlockCode { None = 0, Floor = 1, Sky = 2, WallLeft = 3, WallRight = 4, Other = 5 };

/// Which stage table a stage comes from.
enum class StageKind { Normal = 1, Bonus = 2, Endless = 3 };

class GameFireSence {
public:
    static constexpr Vec2 kCrosshair{568, 320};
    static constexpr float kMapScale = 1.5f;

    GameFireSence(BattleContext& context, PropManager& props, std::shared_ptr<Node> modelLayer);
    ~GameFireSence();
    GameFireSence(const GameFireSence&) = delete;
    GameFireSence& operator=(const GameFireSence&) = delete;

    void setController(GameSenceManager& controller) { controller_ = &controller; }

    /// Starts stage `stage` of table `kind`.
    void enter_sence(int stage, StageKind kind);
    /// Loads one map of the running stage.
    void initSence(int mapId);
    /// A scene item (oil barrel or plain item) of scene object `id`; none without a record.
    std::shared_ptr<BattleEntity> CreateSceneItems(int id, Point at, double scale, std::optional<int> z = {},
                                                   const std::vector<FirePatch>* firePoints = nullptr,
                                                   const PlacedObject* entry = nullptr);
    /// A moving supply (crate, truck, train) of scene object `id`; none without a record or a route.
    std::shared_ptr<BattleEntity> CreateMoveDemand(int id);
    void change_hero(int gunId);

    // Screen effects.
    void BoomEff();
    void bossshakeEff();
    void HurtEff();
    void FireEff(double strength);
    void senceChangeEff();

    /// {column, row from the top}, both from 0.
    std::pair<int, int> tileCoordForPosition(Point p) const;
    BlockCode isInTheBarrier(Point p) const;
    /// The depth value 1-10 of the tile under a map point.
    int depthScaleAt(Point p) const;
    /// The map point under a screen point.
    Point mapPointUnder(Vec2 screen) const;
    void setSensitivity(std::optional<double> value = std::nullopt);
    double sensitivity() const { return sensitivity_; }

    // What the rest of the battle reads.
    std::shared_ptr<Node> sence3() const;
    std::shared_ptr<Node> sence2() const;
    std::shared_ptr<Node> sence1() const;
    const std::shared_ptr<Node>& layer() const { return layer_; }
    const MapRecord* m_mapData() const { return map_; }
    const StageRecord* m_fuben() const { return clock_.stage(); }
    const std::vector<std::shared_ptr<Armature>>& monsterBorthMask() const { return covers_; }
    StageClock& clock() { return clock_; }
    const StageClock& clock() const { return clock_; }
    bool dragging() const { return onTouch_; }
    LayerJolts& jolts() { return jolts_; }
    Vec2 mapSize() const { return mapSize_; }

    double armor = 0;

    /// Moves the near layer to a position; the others follow by parallax.
    void placeLayers(Vec2 nearPosition);
    /// Anchors every layer on a map point without moving anything on screen.
    void anchorLayersOn(Point p);
    /// Centred anchors, scale 1.5, no actions, no jolts: how normal play holds the layers.
    void settleLayers();
    /// Hides the battle and drops the barrier map.
    void hideBattle();

private:
    void initListener();
    void dragTo(Vec2 finger);
    void onKey(Key key, bool pressed);
    void loadPictures(const ImageSet& images);
    void loadBarrier(const std::string& mapName);

    BattleContext& context_;
    PropManager& props_;
    GameSenceManager* controller_ = nullptr;
    std::shared_ptr<Node> modelLayer_, layer_;
    std::shared_ptr<Sprite> far_, middle_, near_;
    Vec2 mapSize_{2048, 1024};
    double farMove_ = 1.2, middleMove_ = 1.05;
    double sensitivity_ = 2;
    bool onTouch_ = false;
    std::optional<Vec2> previous_;
    const MapRecord* map_ = nullptr;
    std::shared_ptr<TileMap> barrier_;
    std::vector<std::vector<BlockCode>> blocks_;
    int tileWidth_ = 64, tileHeight_ = 64, tileColumns_ = 32, tileRows_ = 16;
    std::vector<std::shared_ptr<Armature>> covers_;
    std::shared_ptr<MultiTouchListener> drag_;
    std::shared_ptr<KeyListener> keys_;
    LayerJolts jolts_;
    StageClock clock_;
};

} // namespace dl
