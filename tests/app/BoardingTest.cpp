// The boarding screen hands the battle its continuation once a showing, after the doors open again, and
// leaves the screen.
#include "app/Game.h"

#include "data/WindowTable.h"
#include "platform/SaveStore.h"
#include "screens/armoury/DlgAvehicle.h"
#include "ui/GameUIManager.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

struct Boarding : ::testing::Test {
    MemoryStore store;
    FixedClock clock{1767225600};
    Game game{{.assets = DL_ASSETS_DIR, .store = store, .clock = clock}};
    int boarded = 0;

    Boarding() { game.boot(); }
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 48); ++i)
            game.step();
    }
    void board() {
        game.ui().show_window(WindowId::Boarding, BoardingData{[this] { ++boarded; }});
    }
};

TEST_F(Boarding, TheBattleGoesOnOnceAShowing) {
    board();
    seconds(1);
    EXPECT_EQ(boarded, 0);
    seconds(12);
    EXPECT_EQ(boarded, 1);
    EXPECT_FALSE(game.ui().isShown(WindowId::Boarding));
    seconds(5);
    EXPECT_EQ(boarded, 1);
    // Boarding again while the doors are shutting starts over and still goes on only once.
    board();
    seconds(0.5);
    board();
    seconds(15);
    EXPECT_EQ(boarded, 2);
}

} // namespace
} // namespace dl
