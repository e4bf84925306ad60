/*
 * Builds the projection once, when the camera is made, while the view matrix is computed afresh
 * from position, target and up on each request, so moving the camera needs no update call.
 */
#include "engine/scene/Camera3D.h"

#include <glm/gtc/matrix_transform.hpp>

namespace dl {

Camera3D Camera3D::perspective(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    return Camera3D(glm::perspective(glm::radians(fieldOfView), aspect, nearPlane, farPlane));
}

// The visible area runs from 0 to zoomX and 0 to zoomY, so the view axis passes through its lower
// left corner, not its middle.
Camera3D Camera3D::orthographic(float zoomX, float zoomY, float nearPlane, float farPlane) {
    return Camera3D(glm::ortho(0.0f, zoomX, 0.0f, zoomY, nearPlane, farPlane));
}

void Camera3D::lookAt(glm::vec3 target, glm::vec3 up) {
    target_ = target;
    up_ = up;
}

glm::mat4 Camera3D::view() const {
    return glm::lookAt(position_, target_, up_);
}

} // namespace dl
