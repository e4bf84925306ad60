// The baked monster art against what the battle needs of it: the movements and frame events that drive
// walking, attacks, hurts, deaths and boss rings, and hit shapes traced within the bounds and rules the shots
// rely on.
#include "bake/BakedArt.h"
#include "data/MonsterTables.h"
#include "engine/armature/ArmatureData.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace dl {
namespace {

const std::filesystem::path kAssets = DL_ASSETS_DIR;
constexpr double kSpeed = 0.8; // ground monsters play their armatures at this speed

// Both ends belong to the range.
struct Range {
    double low, high;
    bool holds(double v) const { return v >= low && v <= high; }
};

// The limits that one monster's baked art must keep. The entries are filled by position, so the
// order of these fields must match the rows in looks().
struct Look {
    // The key into the model table, which in turn names the armature and the shape lists.
    const char* id;
    // How many numbered frame events the look has over all its movements, and so how many outlines
    // and head circles.
    int frames;
    // Numbers of walk events. An empty list leaves the look out of the check on walking shares.
    std::vector<int> gaits; // move from the first to the second and from the third to the fourth
    Range x, y, headX, headY, radius;
    Range lowest{-36, 4};
    Range headBelowTop{11, 77};
    const char* helmet = nullptr; // the quad a wearer's head stays inside while it walks
};

// Rows may stop early and take the defaults for the rest, as monster3 does. A row that names a
// helmet has to spell out the two ranges before it, even when they equal the defaults.
const std::vector<Look>& looks() {
    // clang-format off
    // id, frames, gaits, outline x and y, head centre x and y, head radius, lowest point, head below the top
    static const std::vector<Look> all = {
        {"monster1", 33, {9, 10, 13, 14}, {-76, 73}, {-22, 142}, {-48, 46}, {71, 117}, {17, 31}, {-36, 4}, {11, 77}, "helmet_A1"},
        {"monster2", 33, {12, 13, 16, 17}, {-83, 121}, {-6, 178}, {-4, 36}, {86, 142}, {6, 37}, {-36, 4}, {11, 77}, "helmet_B1"},
        {"monster3", 33, {10, 11, 16, 17}, {-109, 92}, {-17, 180}, {-17, 17}, {92, 143}, {24, 36}},
        {"monster4", 30, {9, 10, 13, 14}, {-93, 91}, {-7, 158}, {-27, 17}, {99, 133}, {22, 37}, {-36, 4}, {11, 77}, "helmet_D1"},
        {"monster5", 29, {9, 10, 13, 14}, {-103, 90}, {-25, 171}, {-40, 17}, {92, 134}, {29, 44}},
        {"monster6", 33, {14, 15, 18, 19}, {-114, 143}, {-12, 191}, {-57, 37}, {114, 153}, {26, 49}},
        {"monster7", 29, {}, {-161, 194}, {-29, 217}, {6, 23}, {147, 170}, {28, 42}},
        {"monster8", 30, {12, 13, 14, 15}, {-141, 174}, {-43, 245}, {-9, 9}, {102, 128}, {10, 22}, {-43, 51}, {72, 128}},
        {"boss1", 32, {12, 13, 17, 18}, {-134, 126}, {-14, 199}, {-36, 51}, {92, 166}, {7, 31}},
        {"boss2", 32, {12, 13, 17, 18}, {-162, 172}, {-36, 171}, {-4, 43}, {65, 131}, {34, 59}},
    };
    // clang-format on
    return all;
}

ArmatureData armature(const std::string& name) {
    return test::bakedArmature(name);
}

// Loaded on first use and kept for the whole run. The tests compare addresses inside these tables,
// so they must all work on this one copy.
const MonsterTables& tables() {
    static const MonsterTables t = loadMonsterTables(kAssets / "data");
    return t;
}

// True for "1" or "12", false for "QTE1". The empty name needs its own check because all_of
// accepts an empty range, and std::stoi would then throw on it. The unsigned char parameter keeps
// isdigit away from negative values.
bool numbered(const std::string& name) {
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Gives the first event of that name, or null. The pointer leads into `m`, so the armature that
// owns the movement has to outlive it.
const FrameEventData* event(const MovementData& m, std::string_view name) {
    for (const auto& e : m.events)
        if (e.name == name)
            return &e;
    return nullptr;
}

// The shoelace sum, with the last corner joined to the first. With y pointing up, a clockwise
// outline comes out negative: (-300, 0), (-300, 400), (300, 400), (300, 0) sums to -480000 and
// gives -240000, the 600 by 400 area with a minus sign.
double signedArea(const Polygon& p) {
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Point& u = p[i];
        const Point& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2;
}

// Each segment's ends must lie on opposite sides of the other segment. For (0, 0)-(2, 2) against
// (0, 2)-(2, 0) the sides are 4 and -4, then -4 and 4, so they cross.
bool edgesCross(Point a, Point b, Point c, Point d) {
    auto side = [](Point p, Point q, Point r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const double d1 = side(a, b, c), d2 = side(a, b, d), d3 = side(c, d, a), d4 = side(c, d, b);
    // A zero means that an end lies on the other segment's line. It would otherwise count as the
    // negative side, so the zero tests are what keep mere touching from being taken for a
    // crossing.
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

// True when the outline has no repeated corner and no two edges that cross. It compares every
// pair, 435 of them for 30 points.
bool simple(const Polygon& p) {
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = i + 1; j < p.size(); ++j) {
            // Edges that only meet in a corner don't count as crossing, so a corner used twice has
            // to be caught here.
            if (p[i] == p[j])
                return false;
            // Neighbouring edges share a corner and are left out. The first and last edges are
            // neighbours too, through the edge that closes the outline.
            if (j > i + 1 && !(i == 0 && j == p.size() - 1) &&
                edgesCross(p[i], p[(i + 1) % p.size()], p[j], p[(j + 1) % p.size()]))
                return false;
        }
    return true;
}

// The names accepted beside the numbered events. Bosses may use QTE1 and QTE2 as well; any other
// name fails the test, so a misspelt event is noticed here.
const std::set<std::string> kKnownEvents = {
    "Attack_action_callback", "Attack_end",        "Hurt_action1_end",
    "Hurt_action2_end",       "Death_action1_end", "Death_action2_end",
    "Walk_action_end",        "Attack1_end",       "Attack_action1_callback"};

TEST(MonsterArt, GroundLooksDriveWalksAttacksHurtsAndDeaths) {
    // Filled with one value per walking look and judged after the loop, because the rule is about
    // the looks agreeing with each other.
    std::set<double> shares;
    for (const Look& look : looks()) {
        SCOPED_TRACE(look.id);
        const ModelConfig& model = tables().models.at(look.id);
        const ArmatureData a = armature(model.model);
        const bool boss = std::string_view(look.id).starts_with("boss");
        // A set, since several movements may use the same number and each counts once.
        std::set<int> numbers;
        for (const MovementData& m : a.movements) {
            SCOPED_TRACE(m.name);
            ASSERT_FALSE(m.events.empty());
            // A numbered event on frame 0 means that every movement has a shape from its very
            // start.
            EXPECT_TRUE(m.events.front().frame == 0 && numbered(m.events.front().name));
            for (const auto& e : m.events) {
                if (numbered(e.name)) {
                    numbers.insert(std::stoi(e.name));
                    // Events that the model lists as steps may appear in the walk alone.
                    const bool gait = std::ranges::find(model.foot_indest, e.name) != model.foot_indest.end();
                    EXPECT_TRUE(!gait || m.name == "Walk_action") << e.name;
                } else {
                    const bool ring = boss && (e.name == "QTE1" || e.name == "QTE2");
                    EXPECT_TRUE(kKnownEvents.contains(e.name) || ring) << e.name;
                }
            }
        }
        std::vector<std::string> movements = {"Walk_action",  "Attack_action", "Hurt_action1",
                                              "Hurt_action2", "Death_action1", "Death_action2"};
        if (std::string_view(look.id) == "boss2")
            movements.insert(movements.end(), {"sit", "Attack_action1", "Jump_action"});
        // Together with the lookups below, an equal count leaves no room for a movement that isn't
        // in the list.
        EXPECT_EQ(a.movements.size(), movements.size());
        for (const std::string& name : movements) {
            SCOPED_TRACE(name);
            const MovementData* m = a.movement(name);
            ASSERT_TRUE(m);
            // These extra movements of boss2 only have to exist here; the rules on looping and end
            // events are for the common six.
            if (name == "sit" || name == "Attack_action1" || name == "Jump_action")
                continue;
            EXPECT_EQ(m->loop, name == "Walk_action");
            if (name != "Walk_action") {
                // The attack's end event is "Attack_end", without "action". The others add "_end"
                // to the movement's name, as in "Hurt_action1_end".
                const FrameEventData* end = event(*m, name == "Attack_action" ? "Attack_end" : name + "_end");
                ASSERT_TRUE(end);
                EXPECT_EQ(end->frame, m->duration);
            }
        }
        if (std::string_view(look.id) == "boss2") {
            EXPECT_TRUE(event(*a.movement("Attack_action1"), "Attack_action1_callback"));
        }
        // The right count of different numbers with 1 as the lowest and `frames` as the highest
        // leaves no gap: 33 different whole numbers from 1 to 33 must be all of them.
        EXPECT_EQ(numbers.size(), static_cast<std::size_t>(look.frames));
        EXPECT_EQ(*numbers.begin(), 1);
        EXPECT_EQ(*numbers.rbegin(), look.frames);

        // One blow an attack, before its end, and over before the next attack is due.
        const MovementData& attack = *a.movement("Attack_action");
        EXPECT_EQ(
            std::ranges::count(attack.events, std::string("Attack_action_callback"), &FrameEventData::name),
            1);
        EXPECT_LT(event(attack, "Attack_action_callback")->frame, attack.duration);
        // Finds the shortest attack time among the records that share this model, matched by the
        // address of the model entry.
        double shortest = 1e9;
        for (const auto& [id, record] : tables().monsters)
            if (record.modelConfig == &model)
                shortest = std::min(shortest, record.attackTime);
        // Frames divided by the frame rate give seconds, and the slower playing stretches them: 24
        // frames at 24 a second would last 1 / 0.8 = 1.25 seconds.
        EXPECT_LT(attack.duration / a.frameRate / kSpeed, shortest);

        // The walk moves the same share of its cycle in every look, and halts only briefly.
        if (!look.gaits.empty()) {
            const MovementData& walk = *a.movement("Walk_action");
            // A missing step is reported and counted as frame 0, so the rest of the look is still
            // checked.
            auto at = [&](int n) {
                const FrameEventData* e = event(walk, std::to_string(n));
                EXPECT_TRUE(e) << "gait " << n;
                return e ? e->frame : 0;
            };
            // Adds up the two stretches in which the walker moves. For monster1 these run from
            // event 9 to 10 and from 13 to 14.
            const int moving = at(look.gaits[1]) - at(look.gaits[0]) + at(look.gaits[3]) - at(look.gaits[2]);
            // Rounded to a whole percentage, so that small differences from placing events on
            // whole frames don't make two values out of one.
            shares.insert(std::round(100.0 * moving / walk.duration));
            EXPECT_LE(at(look.gaits[2]) - at(look.gaits[1]), 3);
        }
    }
    EXPECT_LE(shares.size(), 1u) << "walkers move different shares of their walk";
}

TEST(MonsterArt, TracedShapesKeepTheCatalogueRules) {
    for (const Look& look : looks()) {
        SCOPED_TRACE(look.id);
        const ModelConfig& model = tables().models.at(look.id);
        ASSERT_TRUE(tables().bodies.contains(model.collisionPoint));
        const auto& bodies = tables().bodies.at(model.collisionPoint);
        const auto& heads = tables().heads.at(model.headshotArea);
        // The sizes are fatal checks because the loop below uses one index for both lists.
        ASSERT_EQ(bodies.size(), static_cast<std::size_t>(look.frames));
        ASSERT_EQ(heads.size(), bodies.size());
        // Index k holds the shape of the event numbered k + 1, which is the number the trace
        // message shows.
        for (std::size_t k = 0; k < bodies.size(); ++k) {
            SCOPED_TRACE("frame " + std::to_string(k + 1));
            const Polygon& body = bodies[k];
            const HeadCircle& head = heads[k];
            ASSERT_EQ(body.size(), 30u);
            EXPECT_TRUE(simple(body));
            EXPECT_LT(signedArea(body), 0) << "outlines run clockwise";
            double top = -1e9, bottom = 1e9;
            for (const Point& p : body) {
                EXPECT_TRUE(look.x.holds(p.x) && look.y.holds(p.y)) << p.x << ", " << p.y;
                top = std::max(top, p.y);
                bottom = std::min(bottom, p.y);
            }
            EXPECT_GE(body[0].y, head.centre.y) << "the outline starts on the head";
            // Something else, such as a raised arm, may reach higher than the first point, but by
            // no more than 35.
            EXPECT_GE(body[0].y, top - 35);
            EXPECT_TRUE(look.lowest.holds(bottom)) << bottom;
            EXPECT_TRUE(polygonContains(body, head.centre));
            EXPECT_TRUE(look.headBelowTop.holds(top - head.centre.y)) << top - head.centre.y;
            EXPECT_TRUE(look.headX.holds(head.centre.x) && look.headY.holds(head.centre.y))
                << head.centre.x << ", " << head.centre.y;
            // Only the size of the radius is judged, whatever its sign.
            EXPECT_TRUE(look.radius.holds(std::abs(head.radius))) << head.radius;
        }
    }
}

// The points the battle's own checks name on the first frames of the small walker and the first boss.
TEST(MonsterArt, FirstFramesHitWhereTheRowsSay) {
    struct Case {
        const char* look;
        Point p;
        bool body, head;
    };
    // All points are tried against index 0, the shape of event "1". The flags tell a hit on the
    // head from one that touches only the body: (0, 60) on monster1 is on the body but below the
    // head circle.
    for (const Case& c : {Case{"monster1", {10, 93}, true, true}, Case{"monster1", {0, 60}, true, false},
                          Case{"monster1", {100, 100}, false, false}, Case{"boss1", {-8, 101}, true, true},
                          Case{"boss1", {-8, 140}, true, false}}) {
        SCOPED_TRACE(std::string(c.look) + " " + std::to_string(c.p.x) + ", " + std::to_string(c.p.y));
        const ModelConfig& model = tables().models.at(c.look);
        EXPECT_EQ(polygonContains(tables().bodies.at(model.collisionPoint)[0], c.p), c.body);
        EXPECT_EQ(circleContains(tables().heads.at(model.headshotArea)[0], c.p), c.head);
    }
    // The same answers through a record, as the battle asks them.
    const MonsterShapes shapes = shapesOf(tables(), tables().monsters.at(10012));
    ASSERT_TRUE(shapes.body && shapes.head && shapes.helmet);
    // Compares addresses, not corners: the shapes point into the loaded tables, which therefore
    // have to outlive them.
    EXPECT_EQ(shapes.body, &tables().bodies.at("monster2_body"));
}

// A boss's ring phase freezes it on the pose of its ring event: every ring it may show lies on that pose.
TEST(MonsterArt, BossesShowRingsOnTheirBodyBeforeTheBlow) {
    for (const Look& look : looks()) {
        const ModelConfig& model = tables().models.at(look.id);
        if (model.QTE_point.empty())
            continue;
        SCOPED_TRACE(look.id);
        const ArmatureData a = armature(model.model);
        const MovementData& attack = *a.movement("Attack_action");
        const auto& bodies = tables().bodies.at(model.collisionPoint);
        const int blow = event(attack, "Attack_action_callback")->frame;
        for (const RingRow& row : model.QTE_point) {
            SCOPED_TRACE(row.name);
            const FrameEventData* ring = event(attack, row.name);
            ASSERT_TRUE(ring);
            EXPECT_LT(ring->frame, blow);
            int frame = 0;
            // Replays the events in their stored order up to the ring and keeps the last number
            // passed, which is the pose in force at that moment. With "4", "5" and then the ring,
            // the result is 5 and the outline is bodies[4].
            for (const auto& e : attack.events) {
                if (&e == ring)
                    break;
                if (numbered(e.name))
                    frame = std::stoi(e.name);
            }
            // With no number before the ring the index below would be 0 - 1, outside the list, so
            // the test stops here.
            ASSERT_GT(frame, 0);
            for (const auto& place : row.places)
                EXPECT_TRUE(polygonContains(bodies[frame - 1], place.point))
                    << place.point.x << ", " << place.point.y;
        }
    }
}

// A helmet hangs still while its wearer walks, so the wearer's head stays inside the helmet's quad.
TEST(MonsterArt, WearersHeadsStayInTheirHelmetsWhileWalking) {
    for (const Look& look : looks()) {
        if (!look.helmet)
            continue;
        SCOPED_TRACE(look.id);
        const ModelConfig& model = tables().models.at(look.id);
        const ArmatureData a = armature(model.model);
        const auto& heads = tables().heads.at(model.headshotArea);
        const Polygon& quad = tables().helmets.at(look.helmet).front();
        for (const auto& e : a.movement("Walk_action")->events) {
            if (numbered(e.name)) {
                // Only the centre of the head has to stay inside the quad; the circle around it
                // may reach past the edge.
                EXPECT_TRUE(polygonContains(quad, heads[std::stoi(e.name) - 1].centre)) << "frame " << e.name;
            }
        }
    }
}

TEST(MonsterArt, TheBirdFiresFrameOneAndItsEndsOnly) {
    const ArmatureData a = armature("dorvanex_bird");
    // The only number allowed is "1", which fits the single body outline and the single head
    // circle checked below.
    const std::set<std::string> allowed = {"1", "Attack_end", "Hurt_action1_end", "Death_action1_end",
                                           "Death_action2_end"};
    for (const char* name :
         {"Walk_action", "Attack_action", "Hurt_action1", "Death_action1", "Death_action2"}) {
        SCOPED_TRACE(name);
        const MovementData* m = a.movement(name);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->loop, std::string_view(name) == "Walk_action");
        for (const auto& e : m->events)
            EXPECT_TRUE(allowed.contains(e.name)) << e.name;
    }
    EXPECT_TRUE(event(*a.movement("Attack_action"), "Attack_end"));
    // Listed in the same corner order as the table, since the comparison goes corner by corner and
    // would reject the same box started elsewhere.
    const Polygon box = {{-300, 0}, {-300, 400}, {300, 400}, {300, 0}};
    EXPECT_EQ(tables().bodies.at("bird_body"), std::vector<Polygon>{box});
    ASSERT_EQ(tables().heads.at("bird_head").size(), 1u);
    EXPECT_EQ(tables().heads.at("bird_head")[0].radius, 200);
}

// Every helmet a record wears has its four movements; the walk is a still pose (the battle stops it at once)
// and the death, played when the helmet breaks, ends with the event that takes it off.
TEST(MonsterArt, HelmetsHoldStillWhileWalkingAndEndTheirBreaks) {
    const ArmatureData a = armature("helmet1/dorvanex_helmet1");
    EXPECT_EQ(a.name, "dorvanex_helmet1");
    // Collects each helmet prefix once, however many records wear it. A model id of "monster1"
    // with helmet level 2 gives "monster1_t2_", and level 0 means no helmet.
    std::set<std::string> worn;
    for (const auto& [id, record] : tables().monsters)
        if (record.helmetLevel() != 0)
            worn.insert(record.modelConfig->id + "_t" + std::to_string(record.helmetLevel()) + "_");
    EXPECT_EQ(worn.size(), 9u);
    for (const std::string& prefix : worn) {
        for (const char* state : {"Walk_action", "Attack_action", "Hurt_action1", "Death_action1"}) {
            SCOPED_TRACE(prefix + state);
            const MovementData* m = a.movement(prefix + state);
            ASSERT_TRUE(m);
            if (std::string_view(state) == "Walk_action") {
                // Every key is compared with the first of its track, so a track may have several
                // keys as long as position and rotation stay the same.
                for (const auto& [bone, keys] : m->tracks)
                    for (const KeyData& key : keys)
                        EXPECT_TRUE(key.x == keys.front().x && key.y == keys.front().y &&
                                    key.rotation == keys.front().rotation);
            }
            if (std::string_view(state) == "Death_action1") {
                ASSERT_FALSE(m->events.empty());
                EXPECT_EQ(m->events.back().name, "headDeath_end");
                // The event must sit on the very last frame, so the break plays to its end before
                // the helmet goes.
                EXPECT_EQ(m->events.back().frame, m->duration);
            }
        }
    }
}

// The glow a boss shows through a ring phase has a loop for each boss and row; each cannon shot ends by
// asking for both shots to be hidden, or the effect would hang over the field.
TEST(MonsterArt, BossEffectsPlayEveryRowAndEndEveryShot) {
    const ArmatureData glow = armature("boss_g");
    for (const char* name : {"boss1_1", "boss1_2", "boss2_1", "boss2_2"}) {
        SCOPED_TRACE(name);
        const MovementData* m = glow.movement(name);
        ASSERT_TRUE(m);
        EXPECT_TRUE(m->loop);
    }
    const ArmatureData cannon = armature("boss_kaopao");
    for (const char* name : {"boss_huo_02", "boss_bin_01"}) {
        SCOPED_TRACE(name);
        const MovementData* m = cannon.movement(name);
        ASSERT_TRUE(m);
        EXPECT_FALSE(m->loop);
        const FrameEventData* end = event(*m, "bosshit_end");
        ASSERT_TRUE(end);
        // On the last frame, so the shot is seen in full before it is hidden.
        EXPECT_EQ(end->frame, m->duration);
    }
}

// The carrier of scene objects shows nothing; its walk names frame 2 and never 1 (which would hold the object
// for good), and its death ends by asking to be removed.
TEST(MonsterArt, DropItemIsAnInvisibleCarrier) {
    const ArmatureData a = armature("dropItem");
    // A single bone with a picture would make the carrier visible, so all of them are checked.
    for (const BoneData& bone : a.bones)
        EXPECT_TRUE(bone.displays.empty()) << bone.name;
    const MovementData& walk = *a.movement("Walk_action");
    ASSERT_FALSE(walk.events.empty());
    EXPECT_TRUE(walk.events.front().frame == 0 && walk.events.front().name == "2");
    EXPECT_FALSE(event(walk, "1"));
    const MovementData& death = *a.movement("Death_action1");
    ASSERT_FALSE(death.events.empty());
    EXPECT_EQ(death.events.back().name, "remove");
}

} // namespace
} // namespace dl
