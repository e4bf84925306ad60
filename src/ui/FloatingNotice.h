#pragma once
// A notice that floats up over a screen: a row of pieces fades in at the centre, rests, then fades out while
// rising 80 units, and removes itself. It plays the tip sound as it starts.
#include "ui/FontCollection.h"

#include <optional>

namespace dl {

class Audio;

/// Shows the notice over `parent` and answers its row; nothing (and no sound) without pieces. `audio` may be
/// null.
std::shared_ptr<FontCollection>
SetPromptkuang(Engine& engine, Audio* audio, Node& parent,
               const std::optional<std::vector<FontCollection::Piece>>& pieces);

} // namespace dl
