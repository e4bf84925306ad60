/*
 * Passes a guide event on with a fixed false last argument, or drops it when there is no guide.
 */
#include "screens/menu/ScreenServices.h"

#include "guide/GuideManager.h"

namespace dl {

void ScreenServices::guideEvent(int module, std::optional<int> id, std::optional<int> step) const {
    if (guide)
        guide->guideEvent(module, id, step, false);
}

} // namespace dl
