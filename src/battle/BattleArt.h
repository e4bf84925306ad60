#pragma once
// Art the battle shows where it is baked. Until a picture or armature is drawn the battle runs without it:
// these give null instead of failing.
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

} // namespace dl

namespace dl {
class Audio;
/// Plays "sounds/" + `file` once where it is baked; nothing without audio, a name or the file.
void playBattleSound(Engine& engine, Audio* audio, const std::string& file);
class Node;
/// A blast armature at a map point, removed at its end event; nothing while its art is not baked.
void showBlast(Engine& engine, Node& parent, double x, double y, float scale, int z);
} // namespace dl
