#pragma once
// The map layouts: where each battlefield's pictures, cover, spawn points, attack lines, supply paths and
// train track lie, with the four image sets and depth grids they share. Points are map coordinates (2048 x
// 1024, y up) unless a field says otherwise.
#include "data/Types.h"

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dl {

/// A spawn-point set (`borth_info`): the drawn scale at the spawn point and its points (spawn point, then the
/// walk-start point; a patrol path has three).
struct SpawnSet {
    double scale = 0;
    std::vector<Point> BorthPoint;
};

/// An attack line: its depth scale, the half-width of the spread of attack positions, and its centre point.
struct AttackLine {
    double scale = 0;
    double size = 0;
    Point point;
};

struct CoverObject {
    std::string res;
    std::optional<double> z; // the depth line; absent means Position.y
    Point Position;
    double depthLine() const { return z.value_or(Position.y); }
};

struct Decoration {
    std::string res;
    Point Position;
};

struct SpawnMarker {
    std::string res;
    double scale = 0;
    Point Position;
};

struct FirePatch {
    double scale = 0;
    Point p;
};

/// A scene object placed when the map loads.
struct PlacedObject {
    int res = 0;
    double scale = 0;
    std::optional<int> z; // draw order used as it stands; absent means 10
    Point Position;
    std::vector<FirePatch> FirePoint;
    std::vector<double> time; // respawn delays of a barrel; empty: it never returns
    int drawOrder() const { return z.value_or(10); }
};

struct FlightWaypoint {
    Point AttackPoint; // the ground point below the box
    double h = 0;
    double s = 0;
    double z = 0;
};

struct DepthRow {
    double height = 0;
    double scale = 0;
    Point AttackPoint;
};

/// `MoveDemandBorthPoint`: the two depth rows of boxes and trucks, and where boxes bounce and trucks unload.
struct SupplyDepth {
    DepthRow far, near;
    std::optional<double> Droppoint;
    std::optional<std::array<Point, 2>> SuppliesCarDropZombie;
};

struct TrainTrack {
    double scale = 0;
    Point BorthPoint, StopPoint, EndPoint; // start and end on the middle layer
};

struct GoMarker {
    Point position;
    int picture = 0;
    double scaleX = 0, scaleY = 0;
};

/// The three pictures of a battlefield and how each is cut (rects from the picture's top left, y down).
struct ImageSet {
    std::string front, middle, back;
    double rotation = 0;
    TableRect rec1, rec2, rec3;
};

/// Depth values 1 to 10 per 64 x 64 tile: 16 rows, bottom row first, of 32 columns.
using DepthGrid = std::array<std::array<int, 32>, 16>;

struct MapRecord {
    int id = 0;
    std::string mapName;
    const ImageSet* mapRes = nullptr;
    const DepthGrid* map_scale = nullptr;
    Point mapChangePoint;
    std::vector<CoverObject> SceneObject;
    std::vector<Decoration> SceneProps;
    std::vector<SpawnMarker> SceneBorthObject;
    std::vector<PlacedObject> dropItem;
    std::vector<SpawnSet> monsterBorthPoint, monsterBorthPoint2, monsterBorthPoint3;
    std::vector<AttackLine> firstAttackPoint, firstAttackPoint2;
    std::vector<Point> bossAttackPoint;
    std::vector<SpawnSet> birdBorthPoint;
    std::vector<AttackLine> birdAttackPoint;
    std::vector<std::vector<FlightWaypoint>> SuppliesPoint;
    std::vector<std::vector<Point>> SuppliesCarPoint;
    SupplyDepth MoveDemandBorthPoint;
    std::optional<TrainTrack> TrainSet;
    std::vector<GoMarker> goTipPoint;

    bool hasPatrolPath() const { return !monsterBorthPoint3.empty(); }
    bool hasRangedLine() const { return !firstAttackPoint2.empty(); }
};

/// The map layouts with the image sets and grids they point to. Records point into the tables they came with,
/// so the whole is moved, never copied.
class MapTables {
public:
    MapTables() = default;
    MapTables(MapTables&&) = default;
    MapTables& operator=(MapTables&&) = default;
    MapTables(const MapTables&) = delete;
    MapTables& operator=(const MapTables&) = delete;

    std::map<int, MapRecord> maps;
    std::map<int, ImageSet> imageSets;
    std::map<int, DepthGrid> grids;
};

/// Reads mapConfig.json, mapRes.json and map_scale.json from the baked data folder.
MapTables loadMapTables(const std::filesystem::path& dataDir);

/// The depth value of the tile under a map point: column floor(x / 64) + 1, row 16 - floor((1024 - y) / 64)
/// counted from 1 at the bottom, so grid row k serves the k-th tile row of the barrier map. Absent for a
/// point outside the map (x < 0, x >= 2048, y <= 0, y > 1024).
std::optional<int> depthValue(const DepthGrid& grid, Point p);

} // namespace dl
