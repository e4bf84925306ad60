/*
 * Looks up battle art and sounds by name and gives null or does nothing when the asset is absent,
 * so callers need no checks of their own beyond null. The blast effect builds on the armature
 * helpers.
 */
#include "battle/BattleArt.h"

#include "engine/Engine.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/Sprite.h"

namespace dl {

std::shared_ptr<Armature> armatureOrNone(Engine& engine, const std::string& name) {
    auto& cache = engine.service<ArmatureCache>();
    // An armature already in the cache needs no file, so the asset check counts only for one not
    // loaded yet.
    if (!cache.isLoaded(name) && !engine.assets().exists(ArmatureCache::defaultFile(name)))
        return nullptr;
    return cache.create(name);
}

void playIfDrawn(Armature& armature, const std::string& movement) {
    if (armature.data().movement(movement))
        armature.animation().play(movement);
}

Vec2 armaturePoint(const Armature& armature, double x, double y) {
    // With the origin at (100, 20), the point (5, 60) becomes (105, 80).
    return {armature.origin().x + static_cast<float>(x), armature.origin().y + static_cast<float>(y)};
}

std::shared_ptr<Sprite> spriteOrNone(Engine& engine, const std::string& picture) {
    if (!engine.assets().findPicture(picture))
        return nullptr;
    return Sprite::create(engine.assets(), picture);
}

} // namespace dl

#include "core/Audio.h"

namespace dl {

void playBattleSound(Engine& engine, Audio* audio, const std::string& file) {
    if (!audio || file.empty() || !engine.assets().exists("sounds/" + file))
        return;
    audio->playSound("sounds/" + file);
}

void showBlast(Engine& engine, Node& parent, double x, double y, float scale, int z) {
    auto boom = armatureOrNone(engine, "xh_zhunxing");
    if (!boom)
        return;
    playIfDrawn(*boom, "boom");
    boom->setScale(scale);
    boom->setPosition(static_cast<float>(x), static_cast<float>(y));
    // The armature's own animation holds this callback; a shared pointer in it would form a cycle
    // and keep the blast alive after its removal.
    std::weak_ptr<Node> weak = boom;
    boom->animation().setFrameEventCallFunc([weak](Bone*, const std::string& event, int, int) {
        if (event == "eff_end")
            if (auto b = weak.lock())
                b->removeFromParent();
    });
    parent.addChild(boom, z);
}

} // namespace dl
