// Rigs: content/rigs/PATH.json to CUI/Armature/NAME.ExportJson. A rig may extend another (its skeleton,
// parts and movements) and replace bones' fields; parts come from a parts sheet and sit where the sheet shows
// them. Every picture, bone, key, ease and event is checked; files named _NAME.json are bases only.
#pragma once

#include "bake/Context.h"

namespace dl::bake {

void bakeRigs(Context& context);

} // namespace dl::bake
