// Cover against the monsters round it, on a shipped map: a cover is drawn over, and stops the bullets aimed
// at, exactly the monsters that stand behind its depth line, whatever its foot.
#include "BattleFixture.h"

#include "engine/armature/Armature.h"

#include <gtest/gtest.h>

namespace dl::test {
namespace {

TEST(CoverTest, ACoverHidesAndShieldsOnlyTheMonstersBehindItsDepthLine) {
    BattleFixture b;
    b.start(3); // the town square: a sandbag wall whose foot is below the map, and the fountain
    b.controller().gameContinue();
    Hero* gun = b.controller().get_hero();
    ASSERT_NE(gun, nullptr);
    gun->accuracy = 0;
    const MapRecord& map = *b.scene().m_mapData();
    const auto& covers = b.scene().monsterBorthMask();
    ASSERT_EQ(covers.size(), map.SceneObject.size());
    for (std::size_t i = 0; i < covers.size(); ++i) {
        const CoverObject& cover = map.SceneObject[i];
        const double line = cover.depthLine();
        ASSERT_GT(line, cover.Position.y + 20) << cover.res;
        EXPECT_EQ(covers[i]->localZ(), static_cast<int>(std::floor(1024 - line))) << cover.res;
        // A shot just above the depth line, inside the cover's box, at a monster a little behind the line and
        // at one a little before it: the second stands between the line and the cover's foot, where ordering
        // by the foot would wrongly hide it.
        const Point shot{cover.Position.x + 20, line + 10};
        ASSERT_TRUE(
            covers[i]->boundingBox().contains({static_cast<float>(shot.x), static_cast<float>(shot.y)}))
            << cover.res;
        for (const double dy : {25.0, -5.0}) {
            const bool behind = dy > 0;
            b.battle->registry().destroyAll();
            auto monster = b.dummyAt(Point{shot.x, line + dy + 1});
            monster->setSpeed(60);
            monster->move({shot.x, line + dy}); // walking sets its draw order from its feet
            b.seconds(1.0 / 48);
            b.scene().placeLayers({static_cast<float>(568 - 1.5 * (shot.x - 1024)),
                                   static_cast<float>(320 - 1.5 * (shot.y - 512))});
            b.controller().shots().hero_attack_taget(1);
            EXPECT_EQ(monster->node()->localZ() < covers[i]->localZ(), behind) << cover.res << " dy " << dy;
            EXPECT_EQ(monster->hurts.empty(), behind) << cover.res << " dy " << dy;
        }
    }
}

} // namespace
} // namespace dl::test
