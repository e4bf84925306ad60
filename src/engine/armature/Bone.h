#pragma once
// One bone of a live armature: its name, its pose as last applied, and what it shows. A bone shows one of its
// displays, a picture put in by code, or any node; a display chosen by code stays until code changes it
// again, whatever the movement's keys say.
#include "engine/armature/Pose.h"

#include <memory>
#include <string>

namespace dl {

class Armature;
class Node;

class Bone {
public:
    Bone(Armature& owner, int index) : owner_(owner), index_(index) {}

    const std::string& name() const;
    int index() const { return index_; }
    Bone* parent() const;

    /// Shows display `index` of the bone's data (-1 shows nothing).
    void changeDisplay(int index);
    /// Shows a picture by name, placed as the bone's current display is.
    void changeDisplay(const std::string& picture);
    /// Shows a node of the caller's in the bone's place (null shows nothing).
    void setDisplayNode(std::shared_ptr<Node> node);
    /// The node drawn for this bone now, or null.
    Node* displayNode() const { return shown_.get(); }

    /// The pose applied last, relative to the parent bone, and the bone's transform in the armature's space.
    const BonePose& pose() const { return pose_; }
    const Affine& worldTransform() const { return world_; }

private:
    friend class Armature;

    Armature& owner_;
    int index_;
    BonePose pose_;
    Affine world_{1.0f};
    bool pinned_ = false; ///< code chose what shows; keys no longer swap it
    static constexpr int kShowsNothing = -1, kNotShownYet = -2, kShowsNodeFromCode = -3;
    int shownDisplay_ = kNotShownYet; ///< the data display `shown_` is, or one of the above
    std::shared_ptr<Node> shown_;
    DisplayData placement_; ///< where a picture or node from code sits in the bone
};

} // namespace dl
