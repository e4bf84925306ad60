#pragma once
// Finds the quiet frames at the start of decoded 16-bit sound. MP3 encoders put a few dozen milliseconds of
// silence before the first sample; for a click or a shot that delay is heard as lag, so effects are loaded
// without it.
#include <cstddef>
#include <cstdint>
#include <span>

namespace dl {

/// The number of whole frames (one sample per channel) before the first sample louder than `threshold`,
/// at most `maxFrames`. Sound that never rises above the threshold counts as having no leading silence.
std::size_t leadingSilentFrames(std::span<const std::int16_t> samples, int channels, int threshold,
                                std::size_t maxFrames);

} // namespace dl
