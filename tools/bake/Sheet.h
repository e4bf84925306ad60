// Contact sheets for looking at baked content: every picture of a folder with its name and size, or every
// movement of an armature as a strip of posed frames with its events marked.
#pragma once

#include "bake/Context.h"

#include <filesystem>
#include <string>

namespace dl::bake {

/// `what` is a picture folder ("CUI/kit", or the same below the output folder) or an armature (its name, its
/// baked file or its rig source). Writes a PNG to `sheet`.
void writeSheet(const BakeOptions& options, const std::string& what, const std::filesystem::path& sheet);

} // namespace dl::bake
