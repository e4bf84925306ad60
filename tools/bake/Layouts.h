// Layouts: widget trees in content/layouts/, with styles from the shared kit (kit.json) and includes of
// partial trees (files whose names start with "_"), expanded to the plain form the game reads at
// CUI/<path>.json. Every field, picture, font style and glyph is checked.
#pragma once

#include "bake/Context.h"

namespace dl::bake {

void bakeLayouts(Context& context);

} // namespace dl::bake
