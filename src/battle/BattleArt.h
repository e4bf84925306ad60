#pragma once
// Art the battle shows where it is baked. Until a picture or armature is drawn the battle runs without it:
// these give null instead of failing.
#include "engine/scene/Node.h"

#include <memory>
#include <string>

namespace dl {

class Armature;
class Engine;
class Sprite;

std::shared_ptr<Armature> armatureOrNone(Engine& engine, const std::string& name);
std::shared_ptr<Sprite> spriteOrNone(Engine& engine, const std::string& picture);
/// Plays a movement the armature has; one not drawn yet leaves it as it is.
void playIfDrawn(Armature& armature, const std::string& movement);
/// Where a child that code adds to an armature goes to stand at (x, y) of the armature's own space (feet at
/// the origin, y up), the space of the hit shapes and ring places.
Vec2 armaturePoint(const Armature& armature, double x, double y);

} // namespace dl

namespace dl {
class Audio;
/// Plays "sounds/" + `file` once where it is baked; nothing without audio, a name or the file.
void playBattleSound(Engine& engine, Audio* audio, const std::string& file);
class Node;
/// A blast armature at a map point, removed at its end event; nothing while its art is not baked.
void showBlast(Engine& engine, Node& parent, double x, double y, float scale, int z);
} // namespace dl
