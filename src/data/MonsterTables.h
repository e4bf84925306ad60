#pragma once
// The monsters: every stage variant, the first-run monsters and the flying monsters, with the eleven looks
// (model configs) and the helmet quad tables they share. Shape points are in shape space: origin at the
// monster's feet, y up, unscaled. The body and head tables a look names are traced from its art.
#include "data/HitTests.h"

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dl {

enum class MonsterKind { Walker = 1, RangedWalker = 3, Teleporter = 4, Flying = 6, Patroller = 7 };
enum class BossKind { None = 0, Retreating = 1, Cannon = 2 };
enum class AttackKind { Melee = 0, Thrown = 1, Missile = 2 };

/// A ring phase of a boss: the frame event that starts it, the closing speed, the ring count, the places.
struct RingRow {
    struct Place {
        Point point;
        double size = 0;
        double scale = 0;
    };
    std::string name;
    double speed = 0;
    int count = 0;
    std::vector<Place> places;
};

/// One monster look.
struct ModelConfig {
    std::string id;             // "monster1" ... "bird"; also the helmet movement prefix
    std::string model;          // armature name
    std::string collisionPoint; // body polygon table, by name
    std::string headshotArea;   // head circle table, by name
    std::vector<std::string> foot_indest;
    std::vector<Point> attack_point; // launch offsets; a missing one counts as (0, 0)
    int hurtType = 0;
    std::string attackEffect, attackSound, deathSound, headshotEffect1, headshotEffect2;
    std::vector<RingRow> QTE_point;
    std::optional<double> headmaskY;
};

/// One helmet quad (or a degenerate entry) per frame.
using HelmetQuadTable = std::vector<Polygon>;

/// {threshold, scene object, count}.
struct DropRow {
    int threshold = 0;
    int sceneObject = 0;
    int count = 0;
};

struct MonsterRecord {
    int id = 0;
    const ModelConfig* modelConfig = nullptr;
    const HelmetQuadTable* headHea = nullptr; // none when absent
    MonsterKind monsterType = MonsterKind::Walker;
    BossKind boss = BossKind::None;
    double blood = 0;
    double speed = 0; // map units per 60 frames at depth scale 1; a teleporter's pause in seconds
    double harm = 0;
    double harmSize = 0;
    AttackKind attackType = AttackKind::Melee;
    double attackTime = 0;
    std::array<double, 2> moveRule{};
    std::optional<std::array<int, 3>> monsterColor; // none: shaded grey by depth
    double headDefenseValue = 0;
    double bodyDefenseValue = 0;
    std::optional<int> headMaskLV;
    std::optional<double> headMaskblood;
    std::optional<double> QTEHurt;
    int deathRrewardDollar = 0;
    int deathRrewardEXP = 0;
    int headshotDollar = 0;
    int headshotComboDollar = 0;
    int dropItemProbability = 0;
    std::vector<DropRow> dropItemId; // the placeholders {0} and {} read as no rows
    int goldMonsterblood = 0;
    int goldMonsterDollar = 0;

    int helmetLevel() const { return headMaskLV.value_or(0); }
    double helmetBlood() const { return headMaskblood.value_or(0); }
    double ringBlowFactor() const { return QTEHurt.value_or(1); }
    bool isBoss() const { return boss != BossKind::None; }
};

class MonsterTables {
public:
    MonsterTables() = default;
    MonsterTables(MonsterTables&&) = default;
    MonsterTables& operator=(MonsterTables&&) = default;
    MonsterTables(const MonsterTables&) = delete;
    MonsterTables& operator=(const MonsterTables&) = delete;

    std::map<int, MonsterRecord> monsters;
    std::map<std::string, ModelConfig, std::less<>> models;
    std::map<std::string, HelmetQuadTable, std::less<>> helmets;
    std::map<std::string, std::vector<Polygon>, std::less<>> bodies; ///< traced from the art, by table name
    std::map<std::string, std::vector<HeadCircle>, std::less<>> heads;
};

/// The one armature that draws every helmet and shield, kept in a folder of its own.
inline constexpr const char* kHelmetArmature = "dorvanex_helmet1";
inline constexpr const char* kHelmetArmatureFile = "CUI/Armature/helmet1/dorvanex_helmet1.ExportJson";
/// The helmet armature's movement of `state` worn over look `look` at helmet level `level`:
/// "monster1_t1_Walk_action". Each movement places the helmet over its own look.
std::string helmetMovementName(std::string_view look, int level, std::string_view state);

/// Reads monsterConfig.json, modelConfig.json and helmetQuads.json from the baked data folder, and the body
/// and head tables traced from the monster art (monsterShapes.json) when the art has been baked.
MonsterTables loadMonsterTables(const std::filesystem::path& dataDir);

/// The per-frame shapes of one ground monster, as the battle tests a shot against them.
struct MonsterShapes {
    const std::vector<Polygon>* body = nullptr;
    const std::vector<HeadCircle>* head = nullptr;
    const HelmetQuadTable* helmet = nullptr;
};

/// The shapes a monster is tested against: its look's traced body and head tables and its record's helmet
/// quads; a table the art has not made is null.
MonsterShapes shapesOf(const MonsterTables& tables, const MonsterRecord& record);

/// Body test: on a frame with a body polygon, inside it, or inside the helmet quad while the helmet is worn.
bool monsterBodyHit(const MonsterShapes& shapes, std::optional<int> frame, bool helmetWorn, Point local);
/// Helmet test: inside the current frame's helmet quad.
bool monsterHelmetHit(const MonsterShapes& shapes, std::optional<int> frame, Point local);
/// Head test: inside the current frame's head circle.
bool monsterHeadHit(const MonsterShapes& shapes, std::optional<int> frame, Point local);

} // namespace dl
