// Sounds: content/sounds/PATH.EXT.json (EXT wav or mp3) bakes to sounds/PATH.EXT. A recipe is either layers
// of sox synthesis mixed together, or an ABC score played through the General MIDI sound font. Every sound is
// trimmed of leading silence and brought to a common peak level; .mp3 is encoded by lame.
#pragma once

#include "bake/Context.h"

namespace dl::bake {

void bakeSounds(Context& context);

} // namespace dl::bake
