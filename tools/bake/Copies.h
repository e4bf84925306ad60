// Sources baked by checking and copying: particle property lists, shaders and tile maps.
#pragma once

#include "bake/Context.h"

namespace dl::bake {

void bakeCopies(Context& context);

} // namespace dl::bake
