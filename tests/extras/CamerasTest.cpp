/*
 * Drives a camera one update() at a time towards a target placed by the test and checks where the
 * view ends up. Following needs both bounds and a target, and a shake adds an offset to the view.
 * The last test repeats the following with a perspective camera made by a manager.
 */
#include "extras/Cameras.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

// A test moves the target by writing at; the next update() sees the new place through
// followedPosition().
struct Walker : Followable {
    CameraPoint at;
    CameraPoint followedPosition() const override { return at; }
};

TEST(Camera, FollowsWithSlackEasesAndJumps) {
    // One update from the origin for each target: 25 is within the slack and moves nothing, 100
    // gives an eased step of 0.15 * (100 - 30) = 10.5, and 300 is far enough to jump to 300 - 30 =
    // 270.
    const struct {
        double targetX;
        double cameraX;
    } cases[] = {{25, 0}, {100, 10.5}, {300, 270}};
    for (const auto& c : cases) {
        Camera camera;
        camera.setBounds(-1000, -1000, 1000, 1000);
        auto walker = std::make_shared<Walker>();
        walker->at = {c.targetX, 0};
        camera.setTarget(walker);
        camera.update();
        EXPECT_NEAR(camera.position().x, c.cameraX, 1e-9) << c.targetX;
    }
}

TEST(Camera, StaysPutWithoutBoundsOrOnceUntargeted) {
    Camera camera;
    auto walker = std::make_shared<Walker>();
    walker->at = {500, 500};
    camera.setTarget(walker);
    camera.update();
    EXPECT_EQ(camera.position(), CameraPoint{});

    camera.setBounds(-1000, -1000, 1000, 1000);
    camera.update();
    const CameraPoint reached = camera.position();
    EXPECT_NE(reached, CameraPoint{});
    camera.setTarget(nullptr);
    walker->at = {-900, -900};
    camera.update();
    EXPECT_EQ(camera.position(), reached);
}

TEST(Camera, ShakeSwingsAndDecaysUntilSmall) {
    Camera camera;
    camera.shake(10, 0, 2, 0.5, 100);
    // Each swing lasts two updates and is the one before times -0.5. At 0.625 the shake stops, and
    // the offset stays there instead of going back to zero.
    const double expected[] = {-5, -5, 2.5, 2.5, -1.25, -1.25, 0.625, 0.625, 0.625};
    for (double x : expected) {
        camera.update();
        EXPECT_DOUBLE_EQ(camera.offset().x, x);
    }
    EXPECT_DOUBLE_EQ(camera.viewPosition().x, 0.625);
    EXPECT_EQ(windowToWorld(camera, 568, 320), (CameraPoint{1, 0, 0})); // the centre, rounded up

    camera.shake(7, 3, 2, 0, 100); // no attenuation: a fixed displacement
    camera.update();
    EXPECT_EQ(camera.viewPosition(), (CameraPoint{7, 3, 0}));
}

TEST(Camera3D, ManagerNumbersAndKeepsCamerasThatFollowAtTheirHeight) {
    Camera3DManager manager;
    auto& first = manager.createPerspective(60, 16.0f / 9, 1, 1000);
    auto& second = manager.createOrthographic(1136, 640, 1, 1000);
    EXPECT_EQ(first.id(), 1);
    EXPECT_EQ(second.id(), 2);
    EXPECT_EQ(manager.cameras().size(), 2u);

    first.setPosition3D(0, 0, 50);
    first.setBounds(-1000, -1000, 1000, 1000);
    auto walker = std::make_shared<Walker>();
    walker->at = {300, 0};
    first.setTarget(walker);
    first.update();
    // The same 300 - 30 as in the first test; the height of 50 is left as it was set.
    EXPECT_EQ(first.getPosition3D(), glm::vec3(270, 0, 50));
    // The view matrix puts the camera's own position at the origin.
    const glm::vec4 eye = first.camera().view() * glm::vec4(270, 0, 50, 1);
    EXPECT_NEAR(glm::length(glm::vec3(eye)), 0, 1e-4);
}

} // namespace
} // namespace dl
