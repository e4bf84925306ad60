#include "engine/armature/Pose.h"

#include <cmath>
#include <numbers>

namespace dl {

namespace {

/// The keys around `frame` that hold one channel, and how far `frame` has gone from the first toward the
/// second.
struct Bracket {
    const KeyData* before = nullptr;
    const KeyData* after = nullptr;
};

template <typename Get> Bracket bracket(const std::vector<KeyData>& keys, double frame, Get get) {
    Bracket b;
    for (const KeyData& k : keys) {
        if (!(k.*get))
            continue;
        if (k.frame <= frame + 1e-6) {
            b.before = &k;
        } else {
            b.after = &k;
            break;
        }
    }
    return b;
}

/// Held before the first key that holds the channel and after the last, eased between.
std::optional<float> numberAt(const std::vector<KeyData>& keys, double frame,
                              std::optional<float> KeyData::*field) {
    Bracket b = bracket(keys, frame, field);
    if (!b.before)
        return b.after ? b.after->*field : std::nullopt;
    if (!b.after || b.before->ease == Ease::Step)
        return b.before->*field;
    float t = static_cast<float>((frame - b.before->frame) / (b.after->frame - b.before->frame));
    float from = *(b.before->*field), to = *(b.after->*field);
    return from + (to - from) * static_cast<float>(applyEase(b.before->ease, t));
}

/// Steps: the value of the last key at or before `frame` that holds the channel (the first one before any).
template <typename T>
std::optional<T> stepAt(const std::vector<KeyData>& keys, double frame, std::optional<T> KeyData::*field) {
    Bracket b = bracket(keys, frame, field);
    const KeyData* k = b.before ? b.before : b.after;
    return k ? k->*field : std::nullopt;
}

} // namespace

BonePose poseAt(const BoneData& bone, int boneIndex, const MovementData* movement, double frame) {
    BonePose pose;
    pose.position = bone.position;
    pose.rotation = bone.rotation;
    pose.scaleX = bone.scaleX;
    pose.scaleY = bone.scaleY;
    pose.display = bone.display;
    pose.z = bone.z;
    if (!movement)
        return pose;
    auto track = movement->tracks.find(boneIndex);
    if (track == movement->tracks.end() || track->second.empty())
        return pose;
    const auto& keys = track->second;
    auto number = [&](std::optional<float> KeyData::*field) { return numberAt(keys, frame, field); };
    if (auto x = number(&KeyData::x))
        pose.position.x += *x;
    if (auto y = number(&KeyData::y))
        pose.position.y += *y;
    if (auto r = number(&KeyData::rotation))
        pose.rotation += *r;
    if (auto sx = number(&KeyData::scaleX))
        pose.scaleX *= *sx;
    if (auto sy = number(&KeyData::scaleY))
        pose.scaleY *= *sy;
    if (auto o = number(&KeyData::opacity))
        pose.opacity = *o;
    if (auto d = stepAt(keys, frame, &KeyData::display))
        pose.display = *d;
    if (auto z = stepAt(keys, frame, &KeyData::z))
        pose.z = *z;
    if (auto tint = stepAt(keys, frame, &KeyData::tint)) {
        auto mul = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); };
        pose.tint = {mul(pose.tint.r, tint->r), mul(pose.tint.g, tint->g), mul(pose.tint.b, tint->b)};
    }
    return pose;
}

Affine makeTransform(Vec2 position, float rotation, float scaleX, float scaleY) {
    float radians = rotation * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(radians), s = std::sin(radians);
    // Clockwise with y up: the x axis turns toward -y.
    Affine m(1.0f);
    m[0] = {c * scaleX, -s * scaleX, 0};
    m[1] = {s * scaleY, c * scaleY, 0};
    m[2] = {position.x, position.y, 1};
    return m;
}

} // namespace dl
