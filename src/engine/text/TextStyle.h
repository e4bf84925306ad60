#pragma once
// How a font style draws text: its face, size in design units, a fill of one colour or a top-to-bottom
// gradient, and an optional outline and drop shadow. Parsed from the baked styles file by FontLibrary.
#include "platform/Geometry.h"

#include <optional>
#include <string>

namespace dl {

struct TextOutline {
    Color4 color{29, 20, 32, 255};
    float width = 2; ///< design units
};

struct TextShadow {
    Color4 color{29, 20, 32, 160};
    Vec2 offset{0, -2}; ///< design units, y up
};

struct TextStyle {
    std::string name;
    std::string face; ///< path below the assets folder, e.g. "fonts/wqy-microhei.ttc"
    float size = 22;  ///< design units
    Color4 fillTop{255, 255, 255, 255};
    Color4 fillBottom{255, 255, 255, 255};
    std::optional<TextOutline> outline;
    std::optional<TextShadow> shadow;
};

} // namespace dl
