#pragma once
// Follow-and-shake cameras. A camera centres its view on its position plus a shake offset; update() swings
// the offset while shaking, then drifts toward a followed target, letting it stray 30 units sideways and 10
// up or down, clamped to the bounds. FollowCamera3D carries the same logic over a 3D camera, keeping its
// height. The managers hand out cameras; the 3D one numbers them from 1 and keeps every one.
#include "engine/scene/Camera3D.h"

#include <map>
#include <memory>

namespace dl {

struct CameraPoint {
    double x = 0, y = 0, z = 0;
    bool operator==(const CameraPoint&) const = default;
};

/// Anything a camera can follow.
class Followable {
public:
    virtual ~Followable() = default;
    virtual CameraPoint followedPosition() const = 0;
};

class Camera {
public:
    virtual ~Camera() = default;

    void setBounds(double minX, double minY, double maxX, double maxY);
    const CameraPoint& position() const { return position_; }
    void setPosition(double x, double y);
    /// Position plus offset.
    CameraPoint viewPosition() const;
    double scale() const { return scale_; }
    std::shared_ptr<const Followable> target() const { return target_.lock(); }
    /// Null ends following.
    void setTarget(const std::shared_ptr<const Followable>& target);
    const CameraPoint& offset() const { return offset_; }
    void setOffset(double x, double y) { offset_.x = x, offset_.y = y; }
    /// The offset becomes (dx, dy) and swings every `frequency` steps, losing `attenuation` (a fraction) each
    /// swing, for `duration` steps.
    void shake(double dx, double dy, int frequency, double attenuation, int duration);
    void shaking();
    void stopMove();
    /// One step: shake, then follow.
    void update();

protected:
    /// Where a follow step puts the camera.
    virtual void moveTo(double x, double y) { setPosition(x, y); }

    CameraPoint position_;

private:
    double minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
    double scale_ = 1;
    CameraPoint offset_;
    CameraPoint targetOffset_;
    std::weak_ptr<const Followable> target_;
    int shakeFrequency_ = 0;
    double shakeAttenuation_ = 0;
    int shakeDuration_ = 0;
    int currentFrame_ = 0;
    double moveSpeed_ = 0;
    CameraPoint moveTarget_;
};

/// The world point under a window point, through `camera`'s view position and scale, rounded up.
CameraPoint windowToWorld(const Camera& camera, double x, double y, double windowWidth = 1136,
                          double windowHeight = 640);

class FollowCamera3D : public Camera {
public:
    FollowCamera3D(Camera3D camera, int id) : camera_(camera), id_(id) {}

    int id() const { return id_; }
    Camera3D& camera() { return camera_; }
    void setPosition3D(double x, double y, double z);
    glm::vec3 getPosition3D() const { return camera_.getPosition3D(); }
    void setBounds3D(double minX, double minY, double minZ, double maxX, double maxY, double maxZ);

protected:
    void moveTo(double x, double y) override { setPosition3D(x, y, position_.z); }

private:
    Camera3D camera_;
    int id_;
    double minZ_ = 0, maxZ_ = 0;
};

class CameraManager {
public:
    std::unique_ptr<Camera> createCamera() const { return std::make_unique<Camera>(); }
    void setCurrentCamera(Camera* camera) { current_ = camera; }
    Camera* currentCamera() const { return current_; }

private:
    Camera* current_ = nullptr;
};

class Camera3DManager {
public:
    FollowCamera3D& createPerspective(float fieldOfView, float aspect, float nearPlane, float farPlane);
    FollowCamera3D& createOrthographic(float zoomX, float zoomY, float nearPlane, float farPlane);
    const std::map<int, std::unique_ptr<FollowCamera3D>>& cameras() const { return cameras_; }

private:
    FollowCamera3D& keep(Camera3D camera);
    std::map<int, std::unique_ptr<FollowCamera3D>> cameras_;
    int lastId_ = 0;
};

} // namespace dl
