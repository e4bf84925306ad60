// `bake all`: every stage in order (pictures, fonts, copies, layouts, rigs, sounds, tables), each running its
// jobs in parallel and skipping what its stamps say is current. Throws a BakeError on the first broken
// source.
#pragma once

#include "bake/Context.h"

namespace dl::bake {

void bakeAll(const BakeOptions& options);

} // namespace dl::bake
