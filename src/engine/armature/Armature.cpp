/*
 * Builds one bone object per entry of the armature data and keeps a picture node placed for each
 * bone that shows something. A pose flows from poseAt into each bone's local and world transform,
 * then showDisplay picks the node, show attaches it and placePart writes the final placement.
 * Bones, data_->bones and made_ share one index, so their order must stay the same. Displays set
 * by code pin a bone, and from then on posing moves its part but leaves the choice of node alone.
 */
#include "engine/armature/Armature.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace dl {

namespace {

/// The axis-aligned box of a node's content rectangle through `transform`.
Rect transformedBox(const Affine& transform, Size size) {
    const Vec2 corners[] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    // All four corners are needed, since a rotation can make any of them the extreme one.
    for (Vec2 c : corners) {
        glm::vec3 p = transform * glm::vec3(c, 1.0f);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// A default Rect is not treated as empty here, so callers start from their first real box and
// track that with a flag.
Rect unite(const Rect& a, const Rect& b) {
    float minX = std::min(a.minX(), b.minX()), minY = std::min(a.minY(), b.minY());
    float maxX = std::max(a.maxX(), b.maxX()), maxY = std::max(a.maxY(), b.maxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

/// Sets a node's position, rotation and scale to match `m` (a skew, which nodes cannot show, is dropped).
void placeNode(Node& node, const Affine& m) {
    Vec2 x(m[0]), y(m[1]);
    // A length is never negative, so mirroring goes into sy through the sign of the determinant.
    // Axes (-1, 0) and (0, 1) give sx 1, sy -1 and half a turn, which is the same picture.
    float sx = glm::length(x);
    float det = x.x * y.y - y.x * x.y;
    float degrees;
    float sy;
    if (sx > 1e-6f) {
        // The minus sign makes clockwise positive with y up: an x axis of (0, -1) gives 90
        // degrees.
        degrees = std::atan2(-x.y, x.x) * 180.0f / std::numbers::pi_v<float>;
        sy = det / sx;
    } else {
        // With the x axis collapsed, its direction and the division by sx are meaningless, so the
        // y axis supplies the rotation.
        sy = glm::length(y);
        degrees = std::atan2(y.x, y.y) * 180.0f / std::numbers::pi_v<float>;
    }
    node.setPosition(Vec2(m[2]));
    node.setRotation(degrees);
    node.setScale(sx, sy);
}

// Rounds, then limits to a byte: 254.6 gives 255 and -3 gives 0.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

} // namespace

const std::string& Bone::name() const {
    return owner_.data().bones[index_].name;
}

Bone* Bone::parent() const {
    int p = owner_.data().bones[index_].parent;
    return p < 0 ? nullptr : owner_.bones_[p].get();
}

// Pins the bone so that applyPose stops choosing its display. An index outside the list becomes
// -1, which shows nothing.
void Bone::changeDisplay(int index) {
    const auto& displays = owner_.data().bones[index_].displays;
    pinned_ = true;
    owner_.showDisplay(*this, index >= 0 && index < static_cast<int>(displays.size()) ? index : -1);
    owner_.placePart(*this);
}

// With no picture maker, or when it returns null, the bone is pinned and left empty.
void Bone::changeDisplay(const std::string& picture) {
    std::shared_ptr<Node> node = owner_.makePicture_ ? owner_.makePicture_(picture) : nullptr;
    if (node)
        node->setAnchor({0.5f, 0.5f});
    setDisplayNode(std::move(node));
}

void Bone::setDisplayNode(std::shared_ptr<Node> node) {
    pinned_ = true;
    const auto& data = owner_.data().bones[index_];
    // A node from code sits where the display it replaces sat (showDisplay keeps that placement), or where
    // the bone's own display would sit when it showed nothing.
    if (shownDisplay_ == kShowsNothing || shownDisplay_ == kNotShownYet)
        placement_ = data.display >= 0 ? data.displays[data.display] : DisplayData{};
    // Set only after the test above has read the old value. A second node from code therefore
    // keeps the placement of the first.
    shownDisplay_ = kShowsNodeFromCode;
    owner_.show(*this, std::move(node));
    owner_.placePart(*this);
}

// Shared ownership matters here: advance calls shared_from_this.
std::shared_ptr<Armature> Armature::create(std::shared_ptr<const ArmatureData> data,
                                           PictureMaker makePicture) {
    return std::make_shared<Armature>(std::move(data), std::move(makePicture));
}

Armature::Armature(std::shared_ptr<const ArmatureData> data, PictureMaker makePicture)
    : data_(std::move(data)), makePicture_(std::move(makePicture)), animation_(*this) {
    setName(data_->name);
    setCascadesOpacity(true);
    setCascadesColor(true);
    // One empty slot per bone and display; showDisplay fills a slot when that display is first
    // needed.
    made_.resize(data_->bones.size());
    for (std::size_t i = 0; i < data_->bones.size(); ++i) {
        bones_.push_back(std::make_unique<Bone>(*this, static_cast<int>(i)));
        made_[i].resize(data_->bones[i].displays.size());
    }
    fitToSetupPose();
    wantAdvance(true);
}

// Poses twice: first with a zero origin to measure the parts, then again to shift them into the
// measured box. A box at x -20, y 0, sized 50 by 80, gives origin (20, 0) and anchor (0.4, 0).
void Armature::fitToSetupPose() {
    applyPose(nullptr, 0);
    bool any = false;
    Rect box;
    for (const auto& bone : bones_) {
        if (!bone->shown_)
            continue;
        Rect r = transformedBox(bone->shown_->nodeToParent(), bone->shown_->contentSize());
        box = any ? unite(box, r) : r;
        any = true;
    }
    // With no parts to measure, the origin stays at zero and the node keeps its own size and
    // anchor.
    if (!any)
        return;
    origin_ = {-box.x, -box.y};
    setContentSize({box.width, box.height});
    setAnchor({box.width > 0 ? origin_.x / box.width : 0, box.height > 0 ? origin_.y / box.height : 0});
    applyPose(nullptr, 0);
}

Bone* Armature::bone(std::string_view name) {
    int i = data_->boneIndex(name);
    return i < 0 ? nullptr : bones_[i].get();
}

void Armature::advance(double dt) {
    std::shared_ptr<Node> keepAlive = shared_from_this(); // a handler may remove this armature
    animation_.update(dt);
}

void Armature::applyPose(const MovementData* movement, double frame) {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Bone& bone = *bones_[i];
        const BoneData& data = data_->bones[i];
        bone.pose_ = poseAt(data, static_cast<int>(i), movement, frame);
        Affine local =
            makeTransform(bone.pose_.position, bone.pose_.rotation, bone.pose_.scaleX, bone.pose_.scaleY);
        // Parents must come before their children in the data: this reads the parent's world
        // transform from the same pass, and a later parent would still hold its previous pose.
        bone.world_ = data.parent < 0 ? local : bones_[data.parent]->world_ * local;
        if (!bone.pinned_)
            showDisplay(bone, bone.pose_.display);
        placePart(bone);
    }
}

void Armature::showDisplay(Bone& bone, int display) {
    // Runs for each unpinned bone at every pose, so an unchanged display must not rebuild or
    // reattach anything.
    if (bone.shownDisplay_ == display)
        return;
    bone.shownDisplay_ = display;
    std::shared_ptr<Node> node;
    if (display >= 0) {
        // The slot keeps its picture alive after show removes it from the children, so switching
        // back reuses the node. A slot left null is tried again at the next switch.
        auto& slot = made_[bone.index_][display];
        if (!slot && makePicture_) {
            slot = makePicture_(data_->bones[bone.index_].displays[display].picture);
            if (slot)
                slot->setAnchor({0.5f, 0.5f});
        }
        node = slot;
        bone.placement_ = data_->bones[bone.index_].displays[display];
    }
    show(bone, std::move(node));
}

void Armature::show(Bone& bone, std::shared_ptr<Node> node) {
    if (bone.shown_ == node)
        return;
    // Code may have moved the old node to another parent, and then it is left there.
    if (bone.shown_ && bone.shown_->parent() == this)
        removeChild(*bone.shown_);
    bone.shown_ = std::move(node);
    if (bone.shown_) {
        // A node handed in by code may still hang elsewhere, so it is detached before being added.
        if (bone.shown_->parent())
            bone.shown_->removeFromParent();
        addChild(bone.shown_, bone.pose_.z);
    }
}

void Armature::placePart(Bone& bone) {
    if (!bone.shown_)
        return;
    const DisplayData& d = bone.placement_;
    Affine shift = makeTransform(origin_, 0, 1, 1);
    // Read from right to left: the display's placement within the bone, the bone within the rig,
    // then the rig's origin in node space.
    placeNode(*bone.shown_, shift * bone.world_ * makeTransform(d.offset, d.rotation, d.scaleX, d.scaleY));
    if (bone.shown_->localZ() != bone.pose_.z)
        bone.shown_->setLocalZ(bone.pose_.z);
    // Opacity and tint, like the placement, are rewritten at each pose, so values that code sets
    // directly on a part do not last.
    bone.shown_->setOpacity(toByte(bone.pose_.opacity));
    bone.shown_->setColor(bone.pose_.tint);
}

bool Armature::isPart(const Node& node) const {
    return std::any_of(bones_.begin(), bones_.end(), [&](const auto& b) { return b->shown_.get() == &node; });
}

Rect Armature::boundingBox() const {
    bool any = false;
    Rect box;
    for (const auto& bone : bones_) {
        // Hidden parts do not count; if none is left, the plain node box is used.
        if (!bone->shown_ || !bone->shown_->visible())
            continue;
        Rect r = transformedBox(bone->shown_->nodeToParent(), bone->shown_->contentSize());
        box = any ? unite(box, r) : r;
        any = true;
    }
    if (!any)
        return Node::boundingBox();
    Affine toParent = nodeToParent();
    // transformedBox measures from (0, 0), so the box's corner goes into the transform. Under
    // rotation the result boxes a box and may be looser than the parts.
    Rect out = transformedBox(toParent * makeTransform({box.x, box.y}, 0, 1, 1), {box.width, box.height});
    return out;
}

std::shared_ptr<Node> Armature::clone() const {
    auto copy = create(data_, makePicture_);
    copyInto(*copy);
    copy->animation_.setSpeedScale(animation_.speedScale());
    // The copy has already made its own parts, so copying those too would double them. The
    // movement and frame are not carried over, only the speed scale.
    for (const auto& child : children())
        if (!isPart(*child))
            copy->addChild(child->clone(), child->localZ(), child->tag());
    return copy;
}

} // namespace dl
