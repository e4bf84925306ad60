#pragma once
// A supply's delayed callbacks hold weak handles; this turns one back into the supply it was made for.
#include "battle/BattleEntity.h"

#include <memory>

namespace dl {

template <typename Self> std::shared_ptr<Self> lockAs(const std::weak_ptr<BattleEntity>& weak) {
    return std::static_pointer_cast<Self>(weak.lock());
}

} // namespace dl
