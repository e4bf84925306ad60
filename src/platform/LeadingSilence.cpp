/*
 * Scans interleaved samples frame by frame and stops at the first one over the threshold in any
 * channel.
 */
#include "platform/LeadingSilence.h"

#include <cstdlib>

namespace dl {

std::size_t leadingSilentFrames(std::span<const std::int16_t> samples, int channels, int threshold,
                                std::size_t maxFrames) {
    if (channels <= 0)
        return 0;
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (int c = 0; c < channels; ++c) {
            // In stereo, a first loud sample at index 7 gives 3 frames, capped by maxFrames.
            if (std::abs(static_cast<int>(samples[frame * channels + c])) > threshold)
                return frame < maxFrames ? frame : maxFrames;
        }
    }
    return 0;
}

} // namespace dl
