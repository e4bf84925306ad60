// Cross-checks of what the baked tables hold against what the other stages baked: every sound a table names
// (a text ending in .mp3 or .wav, under "sounds/") must have been baked, and every character of every text
// must be drawable by the fallback face.
#pragma once

#include "bake/Context.h"

namespace dl::bake {

/// With `strict` the first fault is a BakeError naming the table and field; otherwise the faults are printed
/// as warnings, so that unfinished content still bakes.
void checkTableReferences(const Context& context, bool strict);

} // namespace dl::bake
