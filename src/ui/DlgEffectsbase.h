#pragma once
// A window with decorations: armatures and particle systems attached at the centre of named widgets, and a
// springy pop-in and a shrink-out for its panels.
#include "platform/Geometry.h"
#include "ui/Dlgbase.h"

#include <vector>

namespace dl {

class Armature;
class ParticleSystem;

class DlgEffectsbase : public Dlgbase {
public:
    /// An armature decoration: made once under `key`, replayed and placed again on every pass.
    struct AnimationSpec {
        std::string key, binding, armature, movement;
        float scale = 1;
        Vec2 offset{0, 0};
    };
    struct ParticleSpec {
        std::string key, binding, file;
        float scale = 1;
    };

    using Dlgbase::Dlgbase;

    /// Attaches and plays the armatures. A missing widget or armature stops the pass; those made stay.
    void createAnimation(const std::vector<AnimationSpec>& specs);
    /// The same for one armature on a node found otherwise (one of several copies of a template); the
    /// spec's binding is not looked up. Null when the armature cannot be made.
    Armature* createAnimation(Node& binding, const AnimationSpec& spec);
    void createParticle(const std::vector<ParticleSpec>& specs);
    /// The coin and diamond sparkles every screen with a purse shows on its gold and diamond icons.
    void createPurseParticles(const std::string& goldIcon, const std::string& diamondIcon);
    /// Shows the node from scale 0 with a spring (after the usual half-second wait), then runs `done`.
    static void OpenUI(Node& node, std::function<void()> done);
    /// Shrinks the node to 0 in 0.15 s, then runs `done`.
    static void CloseUI(Node& node, std::function<void()> done);

    /// A bitmap-font text at `position`, attached to nothing.
    std::shared_ptr<Node> createBMFont(const std::string& font, std::string text, Vec2 position) const;

    Armature* animation(std::string_view key) const;
    ParticleSystem* particle(std::string_view key) const;

protected:
    void reset() override;

private:
    std::map<std::string, std::shared_ptr<Armature>, std::less<>> animations_;
    std::map<std::string, std::shared_ptr<ParticleSystem>, std::less<>> particles_;
};

} // namespace dl
