/*
 * Gives windows keyed animations and particle effects attached to layout nodes, plus the scaling
 * used to open and close them. The first create call for a key builds the effect and adds it to
 * its node; later calls reuse it and only refresh its placement, with animations also replayed.
 * Both maps last until reset, after which the next call builds anew.
 */
#include "ui/DlgEffectsbase.h"

#include "engine/Engine.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/AssetCache.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/FontLibrary.h"
#include "platform/Log.h"
#include "ui/TweenActions.h"

namespace dl {

namespace {

Vec2 centreOf(const Node& node) {
    return {node.contentSize().width / 2, node.contentSize().height / 2};
}

} // namespace

// Stops at the first node or animation that fails, leaving later specs untried, so their order
// matters; createParticle instead skips a missing node and goes on.
void DlgEffectsbase::createAnimation(const std::vector<AnimationSpec>& specs) {
    for (const AnimationSpec& spec : specs) {
        auto binding = seekNode(spec.binding);
        if (!binding || !createAnimation(*binding, spec))
            return;
    }
}

Armature* DlgEffectsbase::createAnimation(Node& binding, const AnimationSpec& spec) {
    auto& cache = services_.engine.service<ArmatureCache>();
    // Indexing inserts an empty entry for a new key. On failure it is erased again, so that no
    // null entry stays behind and a later call can try once more.
    auto& armature = animations_[spec.key];
    if (!armature) {
        const bool known = cache.isLoaded(spec.armature) ||
                           services_.engine.assets().exists(ArmatureCache::defaultFile(spec.armature));
        if (known)
            armature = cache.create(spec.armature);
        if (!armature) {
            animations_.erase(spec.key);
            logWarning("{}动画创建失败。。。", spec.key);
            return nullptr;
        }
        // Added to the node only when new. A reused armature keeps its first parent, even if
        // another binding is passed.
        binding.addChild(armature);
    }
    armature->animation().play(spec.movement);
    armature->setPosition(centreOf(binding) + spec.offset);
    armature->setScale(spec.scale);
    return armature.get();
}

void DlgEffectsbase::createParticle(const std::vector<ParticleSpec>& specs) {
    auto& factory = services_.engine.service<ParticleFactory>();
    for (const ParticleSpec& spec : specs) {
        auto binding = seekNode(spec.binding);
        if (!binding)
            continue;
        auto& system = particles_[spec.key];
        // The file is read only for a new key; asking again with a different file keeps the
        // existing effect.
        if (!system) {
            system = factory.create(spec.file);
            binding->addChild(system);
        }
        system->setPosition(centreOf(*binding));
        system->setScale(spec.scale);
    }
}

void DlgEffectsbase::createPurseParticles(const std::string& goldIcon, const std::string& diamondIcon) {
    constexpr float kPurseSparkleScale = 1.5f;
    createParticle({{"gold", goldIcon, "Particles/jinbi.plist", kPurseSparkleScale},
                    {"diamonds", diamondIcon, "Particles/zuanshi.plist", kPurseSparkleScale}});
}

// The label is returned unattached; the caller has to add it to a node.
std::shared_ptr<Node> DlgEffectsbase::createBMFont(const std::string& font, std::string text,
                                                   Vec2 position) const {
    auto label = BitmapLabel::create(
        services_.engine.service<FontLibrary>().bitmapFont(font, services_.engine.assets()), std::move(text));
    label->setPosition(position);
    return label;
}

// Returns null for an unknown key. The pointer is borrowed from the map, so it should not be kept
// across reset.
Armature* DlgEffectsbase::animation(std::string_view key) const {
    auto it = animations_.find(key);
    return it == animations_.end() ? nullptr : it->second.get();
}

ParticleSystem* DlgEffectsbase::particle(std::string_view key) const {
    auto it = particles_.find(key);
    return it == particles_.end() ? nullptr : it->second.get();
}

// Grows the node from nothing to full size. The tween holds only a plain pointer, so the node must
// outlive it.
void DlgEffectsbase::OpenUI(Node& node, std::function<void()> done) {
    node.setVisible(true);
    node.setScale(0);
    Node* n = &node;
    TweenActions::ScaleToSpringback1(node, 0.15, 1, [n, done = std::move(done)] {
        // The local copy keeps the callback alive even if running it discards the action that
        // holds this lambda. The node is not touched after the call.
        auto callback = done;
        n->setScale(1);
        if (callback)
            callback();
    });
}

// Leaves the node at scale 0 but still flagged visible; OpenUI sets both again.
void DlgEffectsbase::CloseUI(Node& node, std::function<void()> done) {
    Node* n = &node;
    TweenActions::ScaleTo(
        node, 0.15, 0,
        [n, done = std::move(done)] {
            auto callback = done;
            n->setScale(0);
            if (callback)
                callback();
        },
        0.01);
}

void DlgEffectsbase::reset() {
    animations_.clear();
    particles_.clear();
}

} // namespace dl
