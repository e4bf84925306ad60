#pragma once
// What a particle file ("Particles/NAME.plist", an XML property list holding one dict) says about an emitter:
// gravity or radial motion, rate, life, speed, direction, size, spin and colour with their spreads,
// blend, the picture, a duration or none, and where particles start. parseParticleConfig() throws naming the
// file and key.
#include "platform/Geometry.h"

#include <string>
#include <string_view>

namespace dl {

/// A value and how far either side of it a particle may draw.
struct Varied {
    float value = 0;
    float variance = 0;
};

struct ColorVaried {
    float value[4] = {255, 255, 255, 255}; ///< r, g, b, a: 0-255
    float variance[4] = {0, 0, 0, 0};
};

struct ParticleConfig {
    enum class Mode { Gravity, Radial };
    enum class Positions {
        Free,
        Relative
    }; ///< free: particles stay where they were emitted when the emitter moves

    std::string picture;
    Mode mode = Mode::Gravity;
    Positions positions = Positions::Free;
    bool additive = false;
    int limit = 100;
    float rate = 0;      ///< per second
    float duration = -1; ///< seconds of emission, -1 for ever
    Varied life{1, 0};
    Vec2 area{0, 0};
    Varied direction{-90, 0};           ///< direction of travel, degrees clockwise from +x (-90 is up)
    Varied size{16, 0}, endSize{-1, 0}; ///< an end size of -1 keeps the start size
    Varied spin, endSpin;               ///< degrees clockwise
    ColorVaried color, endColor;
    // Gravity mode.
    Vec2 gravity{0, 0};
    Varied speed{100, 0};
    Varied radialPull, sidePull;
    // Radial mode.
    Varied radius, endRadius{-1, 0}; ///< an end radius of -1 keeps the start radius
    Varied orbit;                    ///< degrees a second round the emitter
};

ParticleConfig parseParticleConfig(std::string_view text, const std::string& file);

} // namespace dl
