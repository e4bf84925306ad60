#pragma once
// The whole game from a fresh save with a stage under way: every window the boot opened is closed and stage 3
// (which brings no new enemy's card to hold it) runs on the display. Touches go through the real dispatch.
#include "app/Game.h"

#include "battle/scene/GameFireSence.h"
#include "data/WindowTable.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "platform/Input.h"
#include "platform/SaveStore.h"
#include "player/PlayManager.h"
#include "screens/hud/DlgPlayUI.h"
#include "ui/GameUIManager.h"

#include <vector>

namespace dl {

struct StageUnderWay {
    StageUnderWay() : game({.assets = DL_ASSETS_DIR, .store = store, .clock = clock}) {
        game.boot();
        for (int id : std::vector<int>(game.ui().shownStack()))
            game.ui().hide_window(id);
        start(3);
    }
    /// Shows the display for stage `stage`, as the loading screen does, and plays a second of it.
    void start(int stage) {
        game.play().setCheckpointEx(stage);
        game.ui().show_window(WindowId::Hud, StageEntry{stage, StageKind::Normal});
        frames(48);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            game.step();
    }
    /// A finger down and up again on the middle of `node`.
    void tap(const Node& node) {
        const Size size = node.contentSize();
        InputEvent touch;
        touch.position = node.toWorld(Vec2{size.width / 2, size.height / 2});
        touch.type = InputType::TouchBegan;
        game.engine().handle(touch);
        game.step();
        touch.type = InputType::TouchEnded;
        game.engine().handle(touch);
        game.step();
    }

    MemoryStore store;
    FixedClock clock{1767225600};
    Game game;
};

} // namespace dl
