/*
 * Moves a camera one step at a time toward a target held weakly, with a decaying shake kept apart
 * in the offset. `update` works out the step and hands it to the virtual `moveTo`, through which
 * the 3D camera follows by the same rules.
 */
#include "extras/Cameras.h"

#include <algorithm>
#include <cmath>

namespace dl {
namespace {

constexpr double kSlackX = 30, kSlackY = 10;
// Distances of a follow step: up to 20 is ignored, 200 or more is covered at once, and anything
// between is eased by 15 percent per step.
constexpr double kStill = 20, kJump = 200, kEase = 0.15;

double sign(double v) {
    return v < 0 ? -1 : 1;
}

} // namespace

void Camera::setBounds(double minX, double minY, double maxX, double maxY) {
    minX_ = minX, minY_ = minY, maxX_ = maxX, maxY_ = maxY;
}

void Camera::setPosition(double x, double y) {
    position_.x = x, position_.y = y;
}

CameraPoint Camera::viewPosition() const {
    return {position_.x + offset_.x, position_.y + offset_.y, position_.z + offset_.z};
}

// An expired target counts as null here, so passing null after the target is gone returns early.
void Camera::setTarget(const std::shared_ptr<const Followable>& target) {
    if (target == target_.lock())
        return;
    stopMove();
    target_ = target;
}

void Camera::shake(double dx, double dy, int frequency, double attenuation, int duration) {
    offset_.x = dx, offset_.y = dy;
    shakeFrequency_ = frequency, shakeAttenuation_ = attenuation, shakeDuration_ = duration;
    currentFrame_ = 0;
}

void Camera::shaking() {
    // A zero frequency must leave here, as it is the divisor of the remainder below.
    if (shakeFrequency_ == 0 || shakeAttenuation_ == 0)
        return;
    if (std::abs(offset_.x) <= 1 && std::abs(offset_.y) <= 1)
        return;
    if (shakeDuration_ <= 0)
        return;
    --shakeDuration_;
    ++currentFrame_;
    // Swings on the first step and then every `frequency` steps. An offset of 10 with frequency 3
    // and attenuation 0.2 becomes -8 on step 1 and 6.4 on step 4.
    if ((currentFrame_ - 1) % shakeFrequency_ != 0)
        return;
    offset_.x = -offset_.x * (1 - shakeAttenuation_);
    offset_.y = -offset_.y * (1 - shakeAttenuation_);
}

void Camera::stopMove() {
    moveSpeed_ = 0;
    moveTarget_ = {};
}

// With wide bounds, a camera at 0 and a target at x 130, the goal is 100 and the camera moves to
// 15. A target at 300 gives 270, reached at once; one at 45 gives 15, too near to move. Bounds
// start as all zeros, which holds a followed camera at the origin until they are set.
void Camera::update() {
    shaking();
    const auto target = target_.lock();
    if (!target)
        return;
    const CameraPoint t = target->followedPosition();
    const double tx = t.x, ty = t.y + targetOffset_.y;
    const double px = position_.x, py = position_.y;
    double nx = px, ny = py;
    if (std::abs(tx - px) > kSlackX)
        nx = tx - kSlackX * sign(tx - px);
    if (std::abs(ty - py) > kSlackY)
        ny = ty - kSlackY * sign(ty - py);
    // The lower bound wins when the bounds cross.
    auto clamp = [this](double& x, double& y) {
        x = std::max(std::min(x, maxX_), minX_);
        y = std::max(std::min(y, maxY_), minY_);
    };
    clamp(nx, ny);
    const double d = std::hypot(nx - px, ny - py);
    if (d <= kStill)
        return;
    if (d < kJump) {
        nx = px + kEase * (nx - px);
        ny = py + kEase * (ny - py);
        // Needed again when the camera starts outside its bounds: from -100 toward a lower bound
        // of 0, easing reaches only -85.
        clamp(nx, ny);
    }
    moveTo(nx, ny);
}

CameraPoint windowToWorld(const Camera& camera, double x, double y, double windowWidth, double windowHeight) {
    const CameraPoint view = camera.viewPosition();
    // Measured from the window's middle, so in a 1136 wide window x 568 gives the view's own x,
    // rounded up.
    return {std::ceil(view.x + (x - windowWidth / 2) / camera.scale()),
            std::ceil(view.y + (y - windowHeight / 2) / camera.scale()), 0};
}

void FollowCamera3D::setPosition3D(double x, double y, double z) {
    if (CameraPoint{x, y, z} == position_)
        return;
    // Follow steps read this double position; the 3D camera gets a float copy.
    position_ = {x, y, z};
    camera_.setPosition3D({float(x), float(y), float(z)});
}

void FollowCamera3D::setBounds3D(double minX, double minY, double minZ, double maxX, double maxY,
                                 double maxZ) {
    setBounds(minX, minY, maxX, maxY);
    minZ_ = minZ, maxZ_ = maxZ;
}

FollowCamera3D& Camera3DManager::createPerspective(float fieldOfView, float aspect, float nearPlane,
                                                   float farPlane) {
    return keep(Camera3D::perspective(fieldOfView, aspect, nearPlane, farPlane));
}

FollowCamera3D& Camera3DManager::createOrthographic(float zoomX, float zoomY, float nearPlane,
                                                    float farPlane) {
    return keep(Camera3D::orthographic(zoomX, zoomY, nearPlane, farPlane));
}

FollowCamera3D& Camera3DManager::keep(Camera3D camera) {
    // The number is raised first, so the first camera gets 1 and key and id agree. Each camera has
    // its own allocation, so references handed out stay valid as more are added.
    auto& kept = cameras_[++lastId_];
    kept = std::make_unique<FollowCamera3D>(camera, lastId_);
    return *kept;
}

} // namespace dl
