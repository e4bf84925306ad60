#pragma once
// Plain input events in design units (y up), and the translator that makes them from the window's raw input:
// fingers are touches, the left mouse button is one more touch (id 0), keys report press and release once
// each (no auto-repeat), the right mouse button is a key, and losing focus cancels every touch and releases
// every key.
#include "platform/Geometry.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace dl {

enum class InputType {
    TouchBegan,
    TouchMoved,
    TouchEnded,
    TouchCancelled,
    KeyPressed,
    KeyReleased,
    CloseRequested
};

/// Keys the game gives a meaning to; any other key is Key::Other with its platform code.
enum class Key { Other, Back, Menu, Enter, Space, Left, Right, Up, Down, MouseRight };

struct InputEvent {
    InputType type = InputType::CloseRequested;
    int touch = 0;   ///< touch id (touch events): 0 is the mouse, fingers count from 1
    Vec2 position{}; ///< design units, y up (touch events)
    Key key = Key::Other;
    int code = 0; ///< the platform's key code (key events)
    bool operator==(const InputEvent&) const = default;
};

class InputTranslator {
public:
    static constexpr int kMouseTouch = 0;

    /// The window's size in the units its mouse positions use. The design area is stretched over it on each
    /// axis.
    void setWindowSize(Size points) { window_ = points; }
    Vec2 toDesign(Vec2 points) const;

    /// `normalized` is 0..1 across the window, from the top left.
    void fingerDown(std::int64_t finger, Vec2 normalized);
    void fingerMove(std::int64_t finger, Vec2 normalized);
    void fingerUp(std::int64_t finger, Vec2 normalized);

    /// Left button, window positions from the top left. Moves count only while the button is down.
    void mouseDown(Vec2 points);
    void mouseMove(Vec2 points);
    void mouseUp(Vec2 points);

    void keyDown(Key key, int code, bool repeat);
    void keyUp(Key key, int code);

    void focusLost();
    void closeRequested();

    bool mouseHeld() const { return mouseDown_; }
    /// The events since the last call, in order.
    std::vector<InputEvent> take();

private:
    Vec2 fromNormalized(Vec2 n) const;
    void touch(InputType type, int id, Vec2 design);
    void keyEvent(InputType type, Key key, int code);

    Size window_{1136, 640};
    bool mouseDown_ = false;
    Vec2 lastMouse_{};
    std::map<std::int64_t, std::pair<int, Vec2>> fingers_; // finger -> touch id, last design position
    std::set<std::pair<int, int>> keysDown_;               // (key, code)
    std::vector<InputEvent> queue_;
};

} // namespace dl
