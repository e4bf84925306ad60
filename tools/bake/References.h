// Cross-checks of what the baked tables name against what the other stages baked: every sound a table names
// (a text ending in .mp3 or .wav, under "sounds/") must have been baked.
#pragma once

#include "bake/Context.h"

namespace dl::bake {

/// Lists the sounds the tables name that no recipe makes. With `strict` the first one is a BakeError naming
/// the table and field; otherwise they are printed as warnings, so that unfinished content still bakes.
void checkTableSounds(const Context& context, bool strict);

} // namespace dl::bake
