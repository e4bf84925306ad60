#pragma once
// A 3D camera: a position, a point it looks at with an up direction, and a perspective or orthographic
// projection. It answers its view and projection matrices; the scene it films is up to its user.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace dl {

class Camera3D {
public:
    /// `fieldOfView` in degrees.
    static Camera3D perspective(float fieldOfView, float aspect, float nearPlane, float farPlane);
    static Camera3D orthographic(float zoomX, float zoomY, float nearPlane, float farPlane);

    void setPosition3D(glm::vec3 position) { position_ = position; }
    glm::vec3 getPosition3D() const { return position_; }
    void lookAt(glm::vec3 target, glm::vec3 up = {0, 1, 0});
    void setCameraFlag(std::uint32_t flag) { flag_ = flag; }
    std::uint32_t cameraFlag() const { return flag_; }

    glm::mat4 view() const;
    const glm::mat4& projection() const { return projection_; }
    /// Projection times view.
    glm::mat4 viewProjection() const { return projection_ * view(); }

private:
    explicit Camera3D(const glm::mat4& projection) : projection_(projection) {}

    glm::mat4 projection_;
    glm::vec3 position_{0, 0, 1};
    glm::vec3 target_{0, 0, 0};
    glm::vec3 up_{0, 1, 0};
    std::uint32_t flag_ = 1;
};

} // namespace dl
