/*
 * Feeds mouse, finger, key and window calls to an InputTranslator and compares the events it
 * queues. Mouse positions come in window pixels and finger positions as fractions of the window,
 * both with y downwards; they leave in a 1136 by 640 space with y upwards. take() hands over the
 * queue and empties it, so a later check sees only what came after.
 */
#include "platform/Input.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

// Fields not set here keep their defaults, so comparing whole events also catches a stray key or
// code.
InputEvent touch(InputType type, int id, float x, float y) {
    InputEvent e;
    e.type = type;
    e.touch = id;
    e.position = {x, y};
    return e;
}

InputEvent key(InputType type, Key k, int code = 0) {
    InputEvent e;
    e.type = type;
    e.key = k;
    e.code = code;
    return e;
}

TEST(Input, MouseIsOneTouchStretchedOnEachAxis) {
    InputTranslator in;
    in.setWindowSize({568, 960}); // half as wide as the design, one and a half times as tall
    in.mouseMove({10, 10});       // not held: no touch
    // Half of each axis: 284 / 568 * 1136 = 568, and 640 - 480 / 960 * 640 = 320.
    in.mouseDown({284, 480});
    in.mouseMove({568, 0});
    // Nothing is clamped: -20 doubles to -40, and 640 - 1200 * 2 / 3 = -160.
    in.mouseMove({-20, 1200}); // captured: positions outside the window still count
    in.mouseUp({0, 960});
    // The touch has already ended, so a second release adds no event.
    in.mouseUp({0, 960});
    EXPECT_EQ(in.take(), (std::vector<InputEvent>{
                             touch(InputType::TouchBegan, 0, 568, 320),
                             touch(InputType::TouchMoved, 0, 1136, 640),
                             touch(InputType::TouchMoved, 0, -40, -160),
                             touch(InputType::TouchEnded, 0, 0, 0),
                         }));
}

TEST(Input, FingersAreTouchesWithSmallIdsBesideTheMouse) {
    InputTranslator in;
    in.setWindowSize({100, 100});
    // The large finger number becomes 1, the lowest free id, as 0 stays reserved for the mouse. A
    // quarter of the way down gives y = 640 * 0.75 = 480.
    in.fingerDown(9001, {0.5f, 0.25f});
    in.fingerDown(77, {0, 1});
    in.mouseDown({50, 50});
    in.fingerUp(9001, {0.5f, 0.5f});
    in.fingerDown(5, {1, 0});   // reuses the freed id 1
    in.fingerMove(123, {0, 0}); // unknown finger: ignored
    EXPECT_EQ(in.take(), (std::vector<InputEvent>{
                             touch(InputType::TouchBegan, 1, 568, 480),
                             touch(InputType::TouchBegan, 2, 0, 0),
                             touch(InputType::TouchBegan, 0, 568, 320),
                             touch(InputType::TouchEnded, 1, 568, 320),
                             touch(InputType::TouchBegan, 1, 1136, 640),
                         }));
}

TEST(Input, KeysReportPressAndReleaseOnceAndRightButtonIsAKey) {
    InputTranslator in;
    in.keyDown(Key::Back, 27, false);
    in.keyDown(Key::Back, 27, true);  // auto-repeat
    in.keyDown(Key::Back, 27, false); // a second press while held
    in.keyUp(Key::Back, 27);
    in.keyUp(Key::Back, 27);
    in.keyDown(Key::MouseRight, 0, false);
    in.keyUp(Key::MouseRight, 0);
    EXPECT_EQ(in.take(), (std::vector<InputEvent>{
                             key(InputType::KeyPressed, Key::Back, 27),
                             key(InputType::KeyReleased, Key::Back, 27),
                             key(InputType::KeyPressed, Key::MouseRight),
                             key(InputType::KeyReleased, Key::MouseRight),
                         }));
}

TEST(Input, LosingFocusCancelsTouchesAndReleasesKeys) {
    InputTranslator in;
    in.setWindowSize({1136, 640});
    in.mouseDown({10, 630});
    in.mouseMove({20, 620});
    in.fingerDown(3, {0.5f, 0.5f});
    in.keyDown(Key::Space, 32, false);
    // Throws away the events so far, leaving the touches and the key held.
    in.take();
    // Each touch is cancelled at its last known place: the mouse at window y 620 gives 640 - 620 =
    // 20.
    in.focusLost();
    in.mouseUp({30, 30}); // the button comes up later: already cancelled
    in.keyUp(Key::Space, 32);
    EXPECT_EQ(in.take(), (std::vector<InputEvent>{
                             touch(InputType::TouchCancelled, 0, 20, 20),
                             touch(InputType::TouchCancelled, 1, 568, 320),
                             key(InputType::KeyReleased, Key::Space, 32),
                         }));
    in.mouseDown({0, 0}); // and input works again afterwards
    in.closeRequested();
    auto after = in.take();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].type, InputType::TouchBegan);
    EXPECT_EQ(after[1].type, InputType::CloseRequested);
}

} // namespace
} // namespace dl
