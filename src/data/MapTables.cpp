/*
 * Loads the battlefield layouts and looks up depth tiles in them. Image sets and depth grids are
 * read first, because readMap resolves a map's numbers into pointers to those entries. The
 * pointers stay good while the other tables fill, since std::map does not relocate its entries on
 * insert. Small helpers read the repeated shapes (spawn sets, attack lines, rects, depth rows),
 * and readMap puts them together into one record.
 */
#include "data/MapTables.h"

#include "data/RecordReader.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace dl {

namespace {

SpawnSet spawnSet(const RecordReader& r) {
    return {r.number("scale"), r.points("BorthPoint")};
}

// Reads one attack line. The field is a list, but just its first point is kept as the centre; the
// check for an empty list must stay ahead of front(), which is undefined on an empty vector.
AttackLine attackLine(const RecordReader& r) {
    std::vector<Point> points = r.points("AttackPoint");
    if (points.empty())
        r.fail("AttackPoint", "holds no point");
    return {r.number("scale"), r.number("size"), points.front()};
}

// Reads an optional list field through `read`, keeping the table's order. An absent field gives an
// empty vector, which is what hasPatrolPath and hasRangedLine test for.
template <typename T, typename F> std::vector<T> listOf(const RecordReader& r, const char* field, F read) {
    std::vector<T> out;
    if (r.has(field))
        for (const RecordReader& e : r.elements(field))
            out.push_back(read(e));
    return out;
}

TableRect rect(const RecordReader& r, const char* field) {
    std::vector<double> v = r.numbers(field);
    if (v.size() != 4)
        r.fail(field, "expected {x, y, width, height}");
    return {v[0], v[1], v[2], v[3]};
}

DepthRow depthRow(const RecordReader& r) {
    return {r.number("height"), r.number("scale"), r.point("AttackPoint")};
}

// Builds one map from its record. `shared` must already hold the image sets and grids, and must
// outlive the result or be moved along with it, because the record stores addresses inside it.
MapRecord readMap(const RecordReader& r, const MapTables& shared) {
    MapRecord m;
    m.id = r.integer("id");
    m.mapName = r.text("mapName");
    auto set = shared.imageSets.find(r.integer("mapRes"));
    if (set == shared.imageSets.end())
        r.fail("mapRes", "names no image set");
    // Dereferencing `set` relies on fail not returning when the lookup misses; the same holds for
    // the grid below.
    m.mapRes = &set->second;
    auto grid = shared.grids.find(r.integer("map_scale"));
    if (grid == shared.grids.end())
        r.fail("map_scale", "names no depth grid");
    m.map_scale = &grid->second;
    m.mapChangePoint = r.point("mapChangePoint");
    m.SceneObject = listOf<CoverObject>(r, "SceneObject", [](const RecordReader& e) {
        return CoverObject{e.text("res"), e.optNumber("z"), e.point("Position")};
    });
    m.SceneProps = listOf<Decoration>(r, "SceneProps", [](const RecordReader& e) {
        return Decoration{e.text("res"), e.point("Position")};
    });
    m.SceneBorthObject = listOf<SpawnMarker>(r, "SceneBorthObject", [](const RecordReader& e) {
        return SpawnMarker{e.text("res"), e.number("scale"), e.point("Position")};
    });
    m.dropItem = listOf<PlacedObject>(r, "dropItem", [](const RecordReader& e) {
        // The last two members start empty and are filled below when the fields exist, so an
        // object without "time" keeps no respawn delays.
        PlacedObject o{e.integer("res"), e.number("scale"), e.optInteger("z"), e.point("Position"), {}, {}};
        o.FirePoint = listOf<FirePatch>(e, "FirePoint", [](const RecordReader& f) {
            return FirePatch{f.number("scale"), f.point("p")};
        });
        if (e.has("time"))
            o.time = e.numbers("time");
        return o;
    });
    m.monsterBorthPoint = listOf<SpawnSet>(r, "monsterBorthPoint", spawnSet);
    m.monsterBorthPoint2 = listOf<SpawnSet>(r, "monsterBorthPoint2", spawnSet);
    m.monsterBorthPoint3 = listOf<SpawnSet>(r, "monsterBorthPoint3", spawnSet);
    m.firstAttackPoint = listOf<AttackLine>(r, "firstAttackPoint", attackLine);
    m.firstAttackPoint2 = listOf<AttackLine>(r, "firstAttackPoint2", attackLine);
    m.bossAttackPoint = r.points("bossAttackPoint");
    m.birdBorthPoint = listOf<SpawnSet>(r, "birdBorthPoint", spawnSet);
    m.birdAttackPoint = listOf<AttackLine>(r, "birdAttackPoint", attackLine);
    // A list of paths, each itself a list of waypoints. The inner lists are walked by index
    // through raw(), and every waypoint gets a reader of its own so that its fields can be read by
    // name.
    for (const RecordReader& path : r.elements("SuppliesPoint")) {
        std::vector<FlightWaypoint> flight;
        for (std::size_t i = 0; i < path.raw().size(); ++i) {
            RecordReader w(path.raw()[i], "SuppliesPoint waypoint");
            flight.push_back({w.point("AttackPoint"), w.number("h"), w.number("s"), w.number("z")});
        }
        m.SuppliesPoint.push_back(std::move(flight));
    }
    for (const RecordReader& path : r.elements("SuppliesCarPoint")) {
        std::vector<Point> drive;
        for (std::size_t i = 0; i < path.raw().size(); ++i)
            drive.push_back(RecordReader(path.raw()[i], "SuppliesCarPoint waypoint").point("AttackPoint"));
        m.SuppliesCarPoint.push_back(std::move(drive));
    }
    RecordReader depth = r.child("MoveDemandBorthPoint");
    m.MoveDemandBorthPoint.far = depthRow(depth.child("far"));
    m.MoveDemandBorthPoint.near = depthRow(depth.child("near"));
    m.MoveDemandBorthPoint.Droppoint = depth.optNumber("Droppoint");
    // Exactly two points are required when the field is present, since the fixed array below
    // indexes both; without the field the optional stays empty.
    if (depth.has("SuppliesCarDropZombie")) {
        std::vector<Point> span = depth.points("SuppliesCarDropZombie");
        if (span.size() != 2)
            depth.fail("SuppliesCarDropZombie", "expected two points");
        m.MoveDemandBorthPoint.SuppliesCarDropZombie = std::array<Point, 2>{span[0], span[1]};
    }
    if (r.has("TrainSet")) {
        RecordReader t = r.child("TrainSet");
        m.TrainSet =
            TrainTrack{t.number("scale"), t.point("BorthPoint"), t.point("StopPoint"), t.point("EndPoint")};
    }
    if (r.has("goTipPoint"))
        for (const std::vector<double>& g : r.rows("goTipPoint")) {
            if (g.size() != 5)
                r.fail("goTipPoint", "expected [x, y, picture, scaleX, scaleY]");
            // The row arrives as doubles, so the picture number is cast back to int: [300, 200, 2,
            // 1, -1] becomes position (300, 200), picture 2, scaleX 1 and scaleY -1.
            m.goTipPoint.push_back({{g[0], g[1]}, static_cast<int>(g[2]), g[3], g[4]});
        }
    return m;
}

} // namespace

// The map records must be read last: readMap looks up both other tables, and a map read earlier
// would fail to find its image set or grid.
MapTables loadMapTables(const std::filesystem::path& dataDir) {
    MapTables tables;
    forEachRecord(dataDir / "mapRes.json", [&](const std::string& key, const RecordReader& r) {
        tables.imageSets[std::stoi(key)] =
            ImageSet{r.text("front"), r.text("middle"), r.text("back"), r.number("rotation"),
                     rect(r, "rec1"), rect(r, "rec2"),  rect(r, "rec3")};
    });
    forEachRecord(dataDir / "map_scale.json", [&](const std::string& key, const RecordReader& r) {
        const auto& rows = r.raw();
        // The grid is a fixed 16 x 32 array filled by index, so the row count here and the column
        // count of each row below are checked before anything is copied. The message counts rows
        // from 1.
        if (!rows.is_array() || rows.size() != 16)
            r.fail(nullptr, "expected 16 rows");
        DepthGrid grid{};
        for (std::size_t row = 0; row < 16; ++row) {
            if (!rows[row].is_array() || rows[row].size() != 32)
                r.fail(nullptr, "expected 32 columns in row " + std::to_string(row + 1));
            for (std::size_t col = 0; col < 32; ++col)
                grid[row][col] = rows[row][col].get<int>();
        }
        tables.grids[std::stoi(key)] = grid;
    });
    forEachRecord(dataDir / "mapConfig.json", [&](const std::string& key, const RecordReader& r) {
        MapRecord m = readMap(r, tables);
        // The id inside the record is what the map is stored under, so it has to spell the same as
        // the file's key: id 7 under key "7" passes, under "07" it fails.
        if (std::to_string(m.id) != key)
            r.fail("id", "does not match the record's key");
        // m.id is a plain int, so moving m into the entry does not disturb the key.
        tables.maps.emplace(m.id, std::move(m));
    });
    return tables;
}

std::optional<int> depthValue(const DepthGrid& grid, Point p) {
    // floor, not a plain cast, keeps x = -1 out: it gives column -1, where truncation would give 0
    // and read a real tile.
    double column = std::floor(p.x / 64);
    // Rows are measured down from the top edge, which puts a point on a tile border in the tile
    // below it. y = 1024 gives 0 and y = 960 gives 1, so they read grid rows 15 and 14; y = 0
    // gives 16 and is rejected.
    double fromTop = std::floor((1024 - p.y) / 64);
    if (column < 0 || column > 31 || fromTop < 0 || fromTop > 15)
        return std::nullopt;
    return grid[15 - static_cast<int>(fromTop)][static_cast<int>(column)];
}

} // namespace dl
