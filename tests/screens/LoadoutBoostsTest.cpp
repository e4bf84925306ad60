#include "screens/stage/LoadoutBoosts.h"

#include <gtest/gtest.h>

namespace dl {

TEST(LoadoutBoosts, ANewProfileShowsTwoEmptyPermanentsAndFourLockedConsumables) {
    LoadoutBoosts boosts({0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0});
    boosts.equipOwned();
    const int levels[] = {1, 1, 6, 8, 9, 10};
    const char* counts[] = {"0", "0", "6级解锁", "8级解锁", "9级解锁", "10级解锁"};
    for (int b = 1; b <= 6; ++b) {
        const auto cell = boosts.cell(b, levels[b - 1]);
        EXPECT_EQ(cell.count, counts[b - 1]) << b;
        EXPECT_EQ(cell.locked, b > 2) << b;
        EXPECT_FALSE(cell.equipped) << b;
    }
}

TEST(LoadoutBoosts, EachShowTakesOneUnitOnlyWhenSwitchingOn) {
    // Boost 4 at stock 2, off: the show takes one; a second show leaves it on at 1.
    LoadoutBoosts boosts({0, 0, 0, 2, 0, 0}, {0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1});
    boosts.equipOwned();
    EXPECT_TRUE(boosts.on(4));
    EXPECT_EQ(boosts.stock(4), 1);
    boosts.equipOwned();
    EXPECT_EQ(boosts.stock(4), 1);
    // Switched off by a touch, the unit comes back; the next show takes it again.
    boosts.toggle(4);
    EXPECT_FALSE(boosts.on(4));
    EXPECT_EQ(boosts.cell(4, 8).count, "2");
    boosts.equipOwned();
    EXPECT_TRUE(boosts.on(4));
    EXPECT_EQ(boosts.stock(4), 1);
}

TEST(LoadoutBoosts, PermanentsFollowOwnershipAndFlipWithoutSpending) {
    LoadoutBoosts boosts({5, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0});
    boosts.equipOwned();
    EXPECT_TRUE(boosts.on(1));
    EXPECT_FALSE(boosts.on(2)) << "a permanent boost not owned is switched off";
    boosts.toggle(1);
    EXPECT_FALSE(boosts.on(1));
    EXPECT_EQ(boosts.stock(1), 5);
    EXPECT_EQ(boosts.cell(1, 1).count, "∞");
}

TEST(LoadoutBoosts, PurchaseIsAskedOnlyForAnUnlockedEmptySwitchedOffBoost) {
    LoadoutBoosts boosts({0, 0, 0, 1, 0, 0}, {0, 0, 1, 0, 0, 0}, {1, 1, 1, 1, 0, 0});
    EXPECT_TRUE(boosts.wantsPurchase(1));
    EXPECT_FALSE(boosts.wantsPurchase(3)) << "on: a touch gives its unit back";
    EXPECT_FALSE(boosts.wantsPurchase(4)) << "in stock";
    EXPECT_FALSE(boosts.wantsPurchase(5)) << "locked";
    // A bought consumable receives five units and takes one of them.
    LoadoutBoosts bought({0, 0, 5, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0});
    bought.equipBought(3);
    EXPECT_TRUE(bought.on(3));
    EXPECT_EQ(bought.stock(3), 4);
    EXPECT_TRUE(bought.cell(3, 6).glowing);
    // A locked cell keeps its switch when touched.
    bought.toggle(5);
    EXPECT_FALSE(bought.on(5));
}

} // namespace dl
