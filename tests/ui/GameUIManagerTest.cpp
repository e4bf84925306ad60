/*
 * Drives the window manager by direct calls and by message rows, and checks the stack of shown
 * windows beside each window's state. A window goes from Init through Create and OnShow to Hide,
 * and destroying it leads back to Init. The stack is kept apart from the state, so the two can
 * differ after a destroy. The bare numbers are window ids: 2 is GameLoading, 3 Menu, 4 Briefing, 5
 * Loadout and 27 GuideEditor.
 */
#include "WindowFixture.h"

#include "data/WindowTable.h"
#include "platform/Input.h"

namespace dl::test {
namespace {

using State = WindowState;

// The tag is the id of the window to open or hide, and the hide list holds ids to be hidden on the
// way.
MessageRow message(std::string type, int tag, std::vector<int> hide = {}) {
    MessageRow row;
    row.id = "test";
    row.UIevenType = std::move(type);
    row.tag = tag;
    row.hide = std::move(hide);
    return row;
}

using GameUIManagerTest = WindowFixture;

TEST_F(GameUIManagerTest, ShowingKeepsOneStackPlaceAndReplacesTheData) {
    ui.show_window(WindowId::Menu, 1);
    ui.show_window(WindowId::Briefing);
    ui.show_window(WindowId::Menu, 2);
    // Showing the menu again leaves it below the briefing; only a hide followed by a show moves it
    // to the top, as checked further down.
    EXPECT_EQ(ui.shownStack(), (std::vector<int>{3, 4}));
    EXPECT_EQ(std::any_cast<int>(ui.find_window(3)->getdata()), 2);
    // Showing without data clears the old data rather than keeping it.
    ui.show_window(WindowId::Menu);
    EXPECT_FALSE(ui.find_window(3)->getdata().has_value());

    ui.hide_window(WindowId::Menu);
    EXPECT_EQ(ui.get_win_status(3), State::Hide);
    ui.show_window(WindowId::Menu);
    EXPECT_EQ(ui.shownStack(), (std::vector<int>{4, 3}));
    EXPECT_EQ(ui.get_win_status(3), State::OnShow);
    EXPECT_EQ(ui.create_window(3), nullptr) << "created once";

    EXPECT_EQ(ui.get_all_onshow().size(), 2u);
    EXPECT_TRUE(ui.get_All_windwos().contains(3));
    ui.hide_window(WindowId::Briefing);
    EXPECT_FALSE(ui.get_all_onshow().contains(4));
    auto parent = Node::create();
    // A direct onshow only hangs the view under the given parent; state and stack are the
    // manager's work.
    ui.find_window(4)->onshow(parent.get());
    EXPECT_EQ(ui.find_window(4)->view()->parent(), parent.get());
    EXPECT_EQ(ui.get_win_status(4), State::Hide) << "placed without a change of state";
}

TEST_F(GameUIManagerTest, HideCallbacksRunOnlyForCreatedWindowsAndBeforeTheStateChanges) {
    int calls = 0;
    ui.hide_window(WindowId::Menu, [&] { ++calls; });
    EXPECT_EQ(calls, 0) << "never created";

    ui.create_window(WindowId::Menu);
    // Empty until the callback runs, so a callback that never ran cannot pass for a state.
    std::optional<State> during;
    ui.hide_window(WindowId::Menu, [&] {
        ++calls;
        during = ui.get_win_status(3);
    });
    EXPECT_EQ(calls, 1) << "created, not on show";
    EXPECT_EQ(during, State::Create);
    EXPECT_EQ(ui.get_win_status(3), State::Hide);
}

TEST_F(GameUIManagerTest, AWindowShownFromAHideCallbackEndsOnTop) {
    ui.show_window(WindowId::Menu);
    ui.show_window(WindowId::Briefing);
    // The sender, 4, is hidden, and 5 is opened from that hide's callback. 5 must still be listed
    // once 4 has left the stack.
    ui.even(message("open_hide_self", WindowId::Loadout), WindowId::Briefing, {});
    EXPECT_EQ(ui.shownStack(), (std::vector<int>{3, 5}));
    EXPECT_FALSE(ui.isShown(4));
    EXPECT_TRUE(ui.isShown(5));
}

TEST_F(GameUIManagerTest, HideTableOpensItsTargetFromTheLastHideOnly) {
    ui.show_window(WindowId::Menu);
    // Only the hide of the last id, 4, carries the callback that opens the target. A window that
    // was never created runs no hide callback, so 3 is hidden but 5 stays shut.
    ui.even(message("open_hide_self_table", WindowId::Loadout, {3, 4}), WindowId::Briefing, {});
    EXPECT_FALSE(ui.isShown(5)) << "window 4 was never created";
    EXPECT_EQ(ui.get_win_status(3), State::Hide);

    ui.show_window(WindowId::Menu);
    ui.show_window(WindowId::Briefing);
    ui.even(message("open_hide_self_table", WindowId::Loadout, {3, 4}), WindowId::Briefing, {});
    EXPECT_EQ(ui.shownStack(), std::vector<int>{5});

    ui.even(message("hide", WindowId::Loadout), 0, {});
    ui.even(message("show", WindowId::Menu), 0, {});
    EXPECT_EQ(ui.shownStack(), std::vector<int>{3});
}

TEST_F(GameUIManagerTest, ADestroyedWindowKeepsItsStackPlaceAndIsCreatedAnew) {
    ui.show_window(WindowId::GameLoading);
    ui.show_window(WindowId::Menu);
    // The manager keeps the object after a destroy, so this pointer stays valid even while
    // find_window answers null.
    Dlgbase* first = ui.find_window(2);
    EXPECT_TRUE(ui.destroy_window(WindowId::GameLoading));
    EXPECT_EQ(ui.find_window(2), nullptr);
    EXPECT_EQ(ui.get_win_status(2), State::Init);
    EXPECT_EQ(first->view(), nullptr);
    EXPECT_EQ(ui.shownStack(), (std::vector<int>{2, 3}));
    // isShown goes by the stack and not by the state, which is Init by now.
    EXPECT_TRUE(ui.isShown(2));

    ui.show_window(WindowId::GameLoading);
    EXPECT_EQ(ui.find_window(2), first) << "the same object, created again";
    EXPECT_EQ(ui.get_win_status(2), State::OnShow);
    EXPECT_EQ(ui.shownStack(), (std::vector<int>{2, 3}));

    EXPECT_FALSE(ui.destroy_window(WindowId::Briefing)) << "never created";
    ui.create_window(WindowId::GuideEditor);
    EXPECT_FALSE(ui.destroy_window(WindowId::GuideEditor)) << "the guide editor stays";
    EXPECT_NE(ui.find_window(27), nullptr);
}

TEST_F(GameUIManagerTest, UnknownIdsFailAndTheBackKeyIgnoresDestroyedWindows) {
    EXPECT_THROW(ui.show_window(14), std::exception) << "no row, no class";
    // This differs from a destroyed window, which has an object and reports Init.
    EXPECT_THROW(ui.get_win_status(WindowId::Landing), std::logic_error) << "no object before creation";
    EXPECT_THROW(ui.Updata_window(WindowId::Menu, Fields{}), std::logic_error);

    keys.OnKeyEven(static_cast<int>(Key::Back)); // empty stack
    ui.show_window(WindowId::GameLoading);
    // Id 2 is still on the stack but can't be found any more; the back key has to cope with that,
    // and the test passes if nothing throws.
    ui.destroy_window(WindowId::GameLoading);
    keys.OnKeyEven(static_cast<int>(Key::Back));
}

} // namespace
} // namespace dl::test
