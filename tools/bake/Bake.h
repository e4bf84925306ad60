// `bake all`: every stage in order (pictures, fonts, copies, layouts, rigs, tables; sounds alongside), each
// running its jobs in parallel and skipping what its stamps say is current. Throws a BakeError on the first
// broken source (the table expander throws std::runtime_error naming table, record and field).
#pragma once

#include "bake/Context.h"

namespace dl::bake {

void bakeAll(const BakeOptions& options);

} // namespace dl::bake
