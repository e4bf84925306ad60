#pragma once
// The scene objects: crates, ground pickups, oil barrels, air-dropped supply boxes, supply trucks and supply
// trains, with the hit polygon tables and part models they share. Points of polygons and parts are
// object-local (origin at the object's position, y up, before its scale).
#include "data/HitTests.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dl {

enum class ObjectKind {
    Crate = 0,
    GrenadePickup = 11,
    MedKitPickup = 12,
    GunPickup = 14,
    BulletsPickup = 15,
    VehiclePickup = 42,
    SupplyBox = 43,
    SupplyTruck = 44,
    OilBarrel = 48,
    SupplyTrain = 49,
};

/// What a box, a truck or a truck's hit row gives.
enum class YieldKind {
    Gold = 1,
    Diamonds = 2,
    Grenades = 11,
    MedKits = 12,
    Gun = 14,
    Bullets = 15,
    Monsters = 19,
    Vehicle = 42,
    BulletTokens = 63,
};

/// One frame per entry; frame k applies while the body's last numeric frame event is k.
using HitPolygonTable = std::vector<Polygon>;

/// One part of a part model. Which fields mean something follows from `kind`.
struct PartEntry {
    enum class Kind { Body, Armature, Sprite, Value } kind = Kind::Sprite;
    Point point;
    double scale = 1;
    std::string file;     // body and armature: under "CUI/", no extension
    std::string armature; // body and armature
    std::string movement; // armature: played when built; body: its normal movement
    std::string death;    // body: played when the object is destroyed
    std::string image;    // sprite: under "CUI/", no extension
    std::string value;    // value part
    bool bplay = false;
    std::optional<int> z; // absent means 10
};

struct PartModel {
    std::string name;
    std::map<std::string, PartEntry, std::less<>> parts; // the body under "Animation_MustBe"
    const PartEntry& body() const { return parts.at("Animation_MustBe"); }
    const PartEntry* find(std::string_view part) const;
};

/// {threshold, yield kind, value}: the value is an amount, or for monsters a list of monster ids.
struct YieldRow {
    int threshold = 0;
    YieldKind kind = YieldKind::Gold;
    int amount = 0;
    std::vector<int> monsters;
};

struct BarrelBlast {
    double damage = 0, w = 0, h = 0;
};

struct SceneObjectRecord {
    int id = 0;
    std::string Describe;
    int monsterType = 0; // above 0: ignores damage until it lands
    double blood = 0;
    double Speed = 0;
    int bulletValue = 0;
    int deathRrewardDollar = 0;            // an amount, when the record gives one
    std::vector<int> deathRrewardMonsters; // the monsters released, when it gives a list instead
    std::string deathSound;
    int dropItemProbability = 0;
    int dropItemType = 0; // the chained pickup, 0 for none
    ObjectKind kind = ObjectKind::Crate;
    int parameter = 0;
    std::vector<YieldRow> dropItemId;
    const HitPolygonTable* collisionPoint = nullptr;
    const HitPolygonTable* headshotArea = nullptr; // boxes, trucks and trains only
    const PartModel* model = nullptr;
    std::optional<int> num;            // cars of a train
    std::optional<BarrelBlast> Attack; // a barrel's blast
};

class SceneObjectTables {
public:
    SceneObjectTables() = default;
    SceneObjectTables(SceneObjectTables&&) = default;
    SceneObjectTables& operator=(SceneObjectTables&&) = default;
    SceneObjectTables(const SceneObjectTables&) = delete;
    SceneObjectTables& operator=(const SceneObjectTables&) = delete;

    std::map<int, SceneObjectRecord> objects;
    std::map<std::string, HitPolygonTable, std::less<>> polygons;
    std::map<std::string, PartModel, std::less<>> models;
};

/// Reads dropItemConfig.json, hitPolygons.json and partModels.json from the baked data folder.
SceneObjectTables loadSceneObjectTables(const std::filesystem::path& dataDir);

/// The body polygon test of a crate, pickup, barrel or truck at `position` drawn at `scale`, on `frame`.
bool sceneObjectHit(const HitPolygonTable& table, std::optional<int> frame, Point position, double scale,
                    Point mapPoint);

} // namespace dl
