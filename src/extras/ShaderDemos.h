#pragma once
// Fragment-shader and grid-effect demonstrations: a scrolling menu of twelve, each showing a plain picture
// beside a shaded copy, and a composite scene showing several at once. A demonstration is built once per
// engine and kept, still running, when it is left; "MainMenu" in its corner goes back to the menu.
#include "platform/Geometry.h"

#include <array>
#include <memory>
#include <string_view>

namespace dl {

class Engine;
class Node;

namespace shaderdemos {

struct Row {
    const char* label;
    const char* name;
};
inline constexpr int kRowCount = 12;
extern const std::array<Row, kRowCount> kRows;

inline constexpr float kRowPitch = 40;
inline constexpr int kMenuTag = 10;
inline constexpr int kItemTag = 10000;

/// Where a drag of `dy` from `menuY` puts the menu, for a window `windowHeight` high: at (0, 0) below 0, at
/// (0, top of the list) above it, else at the new height, `free` saying the drag was taken as it came.
struct MenuDrag {
    float y;
    bool free;
};
MenuDrag dragMenu(float menuY, float dy, float windowHeight);
/// Turns colours by `theta` radians about the grey axis; rows of the matrix.
std::array<std::array<float, 3>, 3> hueMatrix(double theta);

/// The menu's layer, added to `root` (tag 10); choosing a row swaps it for that demonstration.
void openMenu(Engine& engine, Node& root);
/// The demonstration of a row (1 to 12), built on first use; null for any other number.
std::shared_ptr<Node> demonstration(Engine& engine, int row);
/// The demonstration of an index number: the eleven numbered ones (not the glow), null for 8 and others.
std::shared_ptr<Node> CreateOpenglShader(Engine& engine, int number);
/// Several shaders at once on a cyan ground, with armatures.
void compositeScene(Engine& engine, Node& parent);

} // namespace shaderdemos
} // namespace dl
