#pragma once
// Easing curves: map a fraction of time 0..1 to a fraction of the way. Shared by actions and armature keys.
// Back and elastic curves overshoot, so the result may leave 0..1; every curve gives 0 at 0 and 1 at 1.
#include <optional>
#include <string_view>

namespace dl {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Step, ///< holds 0 until the end
};

double applyEase(Ease ease, double t);
/// The curve of a name as the content files write it ("linear", "inOutSine", "outBack", "step"...).
std::optional<Ease> easeFromName(std::string_view name);

} // namespace dl
