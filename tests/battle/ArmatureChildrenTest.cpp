// What code hangs on a monster's armature stands in the armature's own space, feet at the origin, however far
// its parts reach left of or below the feet: a boss's ring is drawn where it is hit.
#include "battle/BattleArt.h"
#include "battle/monster/RingTarget.h"
#include "engine/Engine.h"
#include "engine/armature/Armature.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

/// An armature with one part drawn left of and below its feet.
std::shared_ptr<Armature> wideBoss() {
    auto data = std::make_shared<ArmatureData>();
    data->name = "wide";
    BoneData body;
    body.name = "body";
    body.displays.push_back({"body.png", {-60, -20}});
    data->bones.push_back(body);
    return Armature::create(data, [](const std::string&) {
        auto part = Node::create();
        part->setContentSize({100, 80});
        return part;
    });
}

TEST(ArmatureChildren, ARingIsDrawnOnThePlaceOfTheBossWhereItIsHit) {
    Engine engine("/nonexistent-assets", nullptr);
    auto boss = wideBoss();
    ASSERT_GT(boss->origin().x, 0);
    RingTarget ring(engine, *boss, 0.5, [] {});
    ring.place({70, 85}, 45, 0.6);
    const Vec2 drawn = boss->children().back()->position();
    EXPECT_FLOAT_EQ(drawn.x, boss->origin().x + 70);
    EXPECT_FLOAT_EQ(drawn.y, boss->origin().y + 85);
    EXPECT_TRUE(ring.covers({70, 85}));
    EXPECT_EQ(armaturePoint(*boss, 70, 85), drawn);
}

} // namespace
} // namespace dl
