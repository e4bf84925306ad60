#pragma once
// A node that shows an armature: one part a bone, posed by the movement its animation plays. Its content size
// and anchor come from the setup pose, so the armature's origin sits at its position; its bounding box is the
// union of the posed parts. It always cascades opacity and tint to its parts, may hold children of its own,
// and advances through its node update (stretched by the engine's time scale, resting while detached): don't
// replace that update.
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/armature/Bone.h"
#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace dl {

class Armature : public Node {
public:
    /// Makes the node that shows a picture by name (a sprite of it, in the game).
    using PictureMaker = std::function<std::shared_ptr<Node>(const std::string& picture)>;

    static std::shared_ptr<Armature> create(std::shared_ptr<const ArmatureData> data,
                                            PictureMaker makePicture);
    Armature(std::shared_ptr<const ArmatureData> data, PictureMaker makePicture);

    const ArmatureData& data() const { return *data_; }
    /// Where the rig's origin (the feet) lies in node space. Children added by code are placed in node space,
    /// so a child at an armature point p goes at origin() + p.
    Vec2 origin() const { return origin_; }
    ArmatureAnimation& animation() { return animation_; }
    const ArmatureAnimation& animation() const { return animation_; }

    /// The bone of that name, or null.
    Bone* bone(std::string_view name);
    const std::vector<std::unique_ptr<Bone>>& bones() const { return bones_; }

    /// The union of the parts as posed now, in the parent's space.
    Rect boundingBox() const override;
    /// A fresh armature of the same data and look, in the setup pose, with copies of the children added by
    /// code.
    std::shared_ptr<Node> clone() const override;

    /// Advances the animation by `dt` seconds. Called by the node update; safe if a handler removes the
    /// armature.
    void advance(double dt);

private:
    friend class ArmatureAnimation;
    friend class Bone;

    /// Poses every bone at `frame` of `movement` (null: the setup pose) and places the parts.
    void applyPose(const MovementData* movement, double frame);
    void placePart(Bone& bone);
    void showDisplay(Bone& bone, int display);
    void show(Bone& bone, std::shared_ptr<Node> node);
    bool isPart(const Node& node) const;
    void fitToSetupPose();

    std::shared_ptr<const ArmatureData> data_;
    PictureMaker makePicture_;
    std::vector<std::unique_ptr<Bone>> bones_;
    std::vector<std::vector<std::shared_ptr<Node>>>
        made_;          ///< picture parts by bone and display, made on first use
    Vec2 origin_{0, 0}; ///< where the rig's origin lies in node space
    ArmatureAnimation animation_;
};

} // namespace dl
