/*
 * These tests drive a small JSON-built armature through fixed time steps and check what its
 * animation sends and what its bones show. Most step the armature by hand, without an engine or
 * renderer, and use bare nodes for pictures; a few attach it to a scene and let an engine step it.
 * Setting up a movement and running it are separate: play() puts it at its first frame, and the
 * steps that follow send its events, the start event included. The second half covers the cache
 * that reads such rigs from files, with a directory of its own for each test, and checks loading,
 * unloading, background loading and error texts.
 */
#include "engine/Engine.h"
#include "engine/ErrorReporter.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/AssetCache.h"

#include "RecordingRenderer.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

namespace dl {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A small rig: a root, a body of 40 x 100 and an arm with two pictures. At 24 frames a second and 48 steps a
// second, one step is half a frame.
constexpr const char* kRig = R"({
  "name": "dummy", "frameRate": 24,
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 50, "z": 1,
     "displays": [{"picture": "body.png"}]},
    {"name": "arm", "parent": "body", "x": 20, "y": 30, "z": 2,
     "displays": [{"picture": "arm.png"}, {"picture": "arm2.png"}]}
  ],
  "movements": {
    "walk": {"duration": 4, "loop": true,
             "tracks": {"body": [{"frame": 0, "x": 0}, {"frame": 4, "x": 8}]},
             "events": [{"frame": 0, "name": "a"}, {"frame": 2, "name": "b", "bone": "arm"},
                        {"frame": 4, "name": "c"}]},
    "die": {"duration": 4,
            "tracks": {"body": [{"frame": 0, "rotation": 0, "ease": "inQuad"}, {"frame": 4, "rotation": 80}]},
            "events": [{"frame": 0, "name": "d0"}, {"frame": 1, "name": "d1"}, {"frame": 3, "name": "d3"},
                       {"frame": 4, "name": "d4"}]},
    "swap": {"duration": 4,
             "tracks": {"arm": [{"frame": 0, "opacity": 255, "display": 0},
                                {"frame": 1, "display": 1, "z": -1, "tint": [255, 0, 0]},
                                {"frame": 2, "x": 10},
                                {"frame": 4, "opacity": 55, "x": 30}]}}
  }
})";

// A step covers half a frame times the speed scale, so scale 2 moves one whole frame a step and
// scale 6 moves three. Expected frames below follow from this: 3 steps at scale 6 are 9 frames.
constexpr double kStep = 1.0 / 48.0;

// Stands in for a sprite with only a name and a size, so no image file or renderer is needed. The
// name lets a test tell which display is showing. A picture without an entry in the table makes
// at() throw std::out_of_range, so a new picture in the rig needs a size here.
std::shared_ptr<Node> makePicture(const std::string& name) {
    static const std::map<std::string, Size> kSizes = {
        {"body.png", {40, 100}}, {"arm.png", {10, 30}}, {"arm2.png", {12, 40}}, {"hat.png", {30, 30}}};
    auto node = Node::create();
    node->setName(name);
    node->setContentSize(kSizes.at(name));
    return node;
}

// Parses the rig afresh on each call, so no two armatures in these tests share data unless one is
// a clone of the other.
std::shared_ptr<Armature> makeRig() {
    return Armature::create(std::make_shared<const ArmatureData>(parseArmature(kRig, "dummy.ExportJson")),
                            makePicture);
}

/// Records every event as text: frame events by name, movement events as "start", "complete", "loop".
struct Recorder {
    std::vector<std::string> log;
    // Replaces both handlers of the armature. They keep a pointer to this recorder, so it must
    // stay alive and in place for as long as the armature is advanced.
    void listen(Armature& a) {
        a.animation().setFrameEventCallFunc(
            [this](Bone*, const std::string& name, int, int) { log.push_back(name); });
        a.animation().setMovementEventCallFunc([this](Armature&, MovementEvent type, const std::string&) {
            log.push_back(type == MovementEvent::Start      ? "start"
                          : type == MovementEvent::Complete ? "complete"
                                                            : "loop");
        });
    }
};

// Takes equal steps instead of one long one, so that events are met over several calls, as they
// are in a running game.
void run(Armature& a, int steps) {
    for (int i = 0; i < steps; ++i)
        a.advance(kStep);
}

// Gives the position of the shown node, which is a child of the armature, whereas pose() is
// relative to the parent bone. The bone must exist and show something: bone() gives null for an
// unknown name, and displayNode() gives null when nothing is shown.
Vec2 partPosition(Armature& a, const char* bone) {
    return a.bone(bone)->displayNode()->position();
}

TEST(Armature, EveryFrameEventFiresInOrderAtAnySpeed) {
    struct Case {
        const char* movement;
        double speed;
        int steps;
        std::vector<std::string> expected;
    };
    // The frames covered are steps * 0.5 * speed. "walk" at speed 1 for 20 steps covers 10 frames:
    // two full rounds of 4 and then 2 more, which ends the list at "b". "die" does not loop, so
    // steps past frame 4 add nothing after "complete".
    const std::vector<Case> cases = {
        {"die", 1, 20, {"start", "d0", "d1", "d3", "d4", "complete"}},
        {"die", 6, 2, {"start", "d0", "d1", "d3", "d4", "complete"}}, // three frames a step
        {"walk", 1, 20, {"start", "a", "b", "c", "loop", "a", "b", "c", "loop", "a", "b"}},
        {"walk", 6, 3, {"start", "a", "b", "c", "loop", "a", "b", "c", "loop", "a"}},
        // Twenty frames in one step: five times round, resting on the last frame.
        {"walk", 40, 1, {"start", "a", "b",    "c", "loop", "a", "b",    "c", "loop", "a",
                         "b",     "c", "loop", "a", "b",    "c", "loop", "a", "b",    "c"}},
    };
    // Each case gets a new rig, so neither a speed scale nor a position in a movement carries
    // over. A round that ends exactly on the last frame has not yet sent its "loop", which is why
    // the 20-frame case holds five "c" but only four "loop".
    for (const Case& c : cases) {
        auto rig = makeRig();
        Recorder rec;
        rec.listen(*rig);
        rig->animation().setSpeedScale(c.speed);
        ASSERT_TRUE(rig->animation().play(c.movement));
        run(*rig, c.steps);
        EXPECT_EQ(rec.log, c.expected) << c.movement << " at speed " << c.speed;
    }
}

TEST(Armature, NoEventsWhilePausedAndTheRestAfterResume) {
    auto rig = makeRig();
    Recorder rec;
    rec.listen(*rig);
    rig->animation().play("die");
    run(*rig, 2); // frame 1: d0, d1
    rig->animation().pause();
    run(*rig, 20);
    EXPECT_THAT(rec.log, ElementsAre("start", "d0", "d1"));
    EXPECT_DOUBLE_EQ(rig->animation().currentFrame(), 1);
    // The clock goes on from exactly frame 1, whose event was already sent. It must not come a
    // second time, so an event belongs to the step that reaches its frame and not to the one that
    // leaves it.
    rig->animation().resume();
    run(*rig, 20);
    EXPECT_THAT(rec.log, ElementsAre("start", "d0", "d1", "d3", "d4", "complete"));
}

// play() itself sends nothing: even the start event waits for the first step that runs, and with
// the pause set before that step there is none.
TEST(Armature, PausedBeforeTheFirstStepSendsNothing) {
    auto rig = makeRig();
    Recorder rec;
    rec.listen(*rig);
    rig->animation().play("walk");
    rig->animation().pause();
    run(*rig, 10);
    EXPECT_TRUE(rec.log.empty());
}

TEST(Armature, AfterAHandlerPlaysAnotherMovementTheOldOneSendsNoMore) {
    auto rig = makeRig();
    std::vector<std::string> log;
    rig->animation().setFrameEventCallFunc([&](Bone*, const std::string& name, int, int) {
        log.push_back(name);
        if (name == "b")
            rig->animation().play("die");
    });
    // The identifier is logged with the type to show which movement an event belongs to. A "walk
    // loop" after the switch would show up here.
    rig->animation().setMovementEventCallFunc([&](Armature&, MovementEvent type, const std::string& id) {
        if (type != MovementEvent::Start)
            log.push_back(id + (type == MovementEvent::Complete ? " complete" : " loop"));
    });
    rig->animation().setSpeedScale(6); // "a", "b" and "c" would all fall in one step
    rig->animation().play("walk");
    run(*rig, 1);
    EXPECT_THAT(log, ElementsAre("a", "b"));
    EXPECT_EQ(rig->animation().movementName(), "die");
    // The rest of the interrupted step is not spent on the new movement. It waits at frame 0, and
    // "d0" comes only with the next step.
    EXPECT_DOUBLE_EQ(rig->animation().currentFrame(), 0);
    // Two steps of three frames: the first sends "d0", "d1" and "d3", the second reaches the end
    // at frame 4.
    run(*rig, 2);
    EXPECT_THAT(log, ElementsAre("a", "b", "d0", "d1", "d3", "d4", "die complete"));
}

TEST(Armature, StoppingInsideAnEventHoldsThatFrame) {
    auto rig = makeRig();
    rig->animation().setFrameEventCallFunc([&](Bone*, const std::string& name, int, int) {
        if (name == "b")
            rig->animation().stop();
    });
    rig->animation().setSpeedScale(6);
    rig->animation().play("walk");
    run(*rig, 1); // would reach frame 3
    // The clock is put back to the frame of the event that stopped it, not left where the step was
    // heading, and the pose matches that frame.
    EXPECT_DOUBLE_EQ(rig->animation().currentFrame(), 2);
    Vec2 held = partPosition(*rig, "body");
    run(*rig, 5);
    EXPECT_EQ(partPosition(*rig, "body"), held);
    EXPECT_NEAR(rig->bone("body")->pose().position.x, 4, 1e-4); // x runs 0 to 8 over four frames
}

TEST(Armature, FrameEventsCarryBoneAndFrames) {
    auto rig = makeRig();
    std::vector<std::tuple<std::string, std::string, int, int>> seen;
    // The bone is null for an event that names none, so a handler has to test it before use. The
    // two numbers are the event's own frame and the frame the step arrives at: "b" lies at 2 in a
    // step that ends at 3, which gives 2 and 3.
    rig->animation().setFrameEventCallFunc([&](Bone* bone, const std::string& name, int origin, int current) {
        seen.emplace_back(bone ? bone->name() : "-", name, origin, current);
    });
    rig->animation().setSpeedScale(6);
    rig->animation().play("walk");
    run(*rig, 1);
    EXPECT_THAT(seen, ElementsAre(std::tuple("-", "a", 0, 3), std::tuple("arm", "b", 2, 3)));
}

TEST(Armature, GoingToAFrameFiresNoneOfThosePassedOver) {
    auto rig = makeRig();
    Recorder rec;
    rig->animation().play("die");
    // Listening only after play() loses nothing, since the start event has not been sent yet.
    rec.listen(*rig);
    rig->animation().gotoAndPause(2);
    run(*rig, 10);
    EXPECT_TRUE(rec.log.empty());
    EXPECT_DOUBLE_EQ(rig->animation().currentFrame(), 2);
    // The event on the target frame itself does fire, while "d0" and "d1", which were jumped over,
    // do not. The start event held back by the pause comes first.
    rig->animation().gotoAndPlay(3);
    run(*rig, 10);
    EXPECT_THAT(rec.log, ElementsAre("start", "d3", "d4", "complete"));
}

TEST(Armature, PlayRestartsClearsThePauseAndKeepsTheSpeed) {
    auto rig = makeRig();
    rig->animation().setSpeedScale(2);
    rig->animation().play("walk");
    // Three steps at scale 2 reach frame 3, so the frame 0 checked below can only come from the
    // restart.
    run(*rig, 3);
    rig->animation().pause();
    rig->animation().play("walk");
    EXPECT_FALSE(rig->animation().isPaused());
    EXPECT_DOUBLE_EQ(rig->animation().currentFrame(), 0);
    EXPECT_DOUBLE_EQ(rig->animation().speedScale(), 2);
    run(*rig, 1);
    EXPECT_DOUBLE_EQ(rig->animation().currentFrame(), 1);
}

// The first key of "walk" adds x 0, so its first pose equals the setup pose and exact comparison
// works. Five steps reach frame 2.5, where the body has moved by 5.
TEST(Armature, PlayThenStopShowsTheFirstPose) {
    auto rig = makeRig();
    Vec2 setup = partPosition(*rig, "body");
    rig->animation().play("walk");
    run(*rig, 5);
    EXPECT_NE(partPosition(*rig, "body"), setup);
    rig->animation().play("walk");
    rig->animation().stop();
    run(*rig, 5);
    EXPECT_EQ(partPosition(*rig, "body"), setup);
    EXPECT_FALSE(rig->animation().isPlaying());
}

TEST(Armature, ANewHandlerReplacesTheOld) {
    auto rig = makeRig();
    int first = 0, second = 0;
    rig->animation().setFrameEventCallFunc([&](Bone*, const std::string&, int, int) { ++first; });
    rig->animation().setFrameEventCallFunc([&](Bone*, const std::string&, int, int) { ++second; });
    rig->animation().play("die");
    run(*rig, 10);
    EXPECT_EQ(first, 0);
    // "die" has four frame events. Its start and completion go to the movement handler and do not
    // count here.
    EXPECT_EQ(second, 4);
}

TEST(Armature, UnknownMovementChangesNothing) {
    auto rig = makeRig();
    rig->animation().play("walk");
    EXPECT_FALSE(rig->animation().play("fly"));
    // There are three movements, with indices from 0, so 7 is out of range. A failed call returns
    // false and leaves the running movement in place.
    EXPECT_FALSE(rig->animation().playWithIndex(7));
    EXPECT_EQ(rig->animation().movementName(), "walk");
    EXPECT_TRUE(rig->animation().playWithIndex(1)); // movements count in file order
    EXPECT_EQ(rig->animation().movementName(), "die");
}

TEST(Armature, ChannelsEaseStepAndHoldBetweenTheKeysThatCarryThem) {
    auto rig = makeRig();
    rig->animation().play("die");
    // Halfway in time gives 0.5 * 0.5 = 0.25 under inQuad, and 0.25 * 80 is 20 degrees.
    run(*rig, 4); // frame 2 of 4, inQuad: a quarter of the way
    EXPECT_NEAR(rig->bone("body")->pose().rotation, 20, 1e-3);

    rig->animation().play("swap");
    Bone& arm = *rig->bone("arm");
    // No step is taken after play(), so the checks on this node show that the first pose is in
    // place at once. The raw pointer is read again after the swap, which relies on the node
    // staying alive while it is out of the tree.
    Node* first = arm.displayNode();
    EXPECT_EQ(first->name(), "arm.png");
    EXPECT_EQ(first->localZ(), -1); // before the first key holding a channel, that key's value holds
    run(*rig, 3);                   // frame 1.5
    EXPECT_EQ(arm.displayNode()->name(), "arm2.png");
    EXPECT_EQ(arm.displayNode()->localZ(), -1);
    EXPECT_EQ(arm.displayNode()->color(), (Color3{255, 0, 0}));
    EXPECT_EQ(first->parent(), nullptr); // swapped out
    // x (added to the setup 20) holds 10 before its first key at frame 2, then runs to 30 at frame 4; opacity
    // runs 255 to 55 over frames 0 to 4 across the keys that do not hold it.
    EXPECT_NEAR(arm.pose().position.x, 30, 1e-4);
    // Frame 2.5 is a quarter of the way from the key at 2 to the key at 4: 10 + 20 * 0.25 = 15,
    // plus the setup 20 gives 35.
    run(*rig, 2); // frame 2.5
    EXPECT_NEAR(arm.pose().position.x, 35, 1e-4);
    EXPECT_EQ(arm.displayNode()->opacity(), 130); // 255 - 200 * 2.5 / 4
}

TEST(Armature, ContentSizeAnchorAndBoundingBox) {
    auto rig = makeRig();
    // Setup pose: body 40 x 100 centred on (0, 50), arm 10 x 30 centred on (20, 80).
    EXPECT_EQ(rig->contentSize(), (Size{45, 100}));
    // The body reaches from x -20 to 20 and the arm from 15 to 25, so the box starts 20 to the
    // left of the armature's origin and is 45 wide. The anchor is that origin as a fraction of the
    // box, which is also why the box starts at 100 - 20 = 80 below.
    EXPECT_NEAR(rig->anchor().x, 20.0f / 45, 1e-6);
    EXPECT_NEAR(rig->anchor().y, 0, 1e-6);
    rig->setPosition(100, 200);
    EXPECT_EQ(rig->boundingBox(), (Rect{80, 200, 45, 100}));
    // The box follows the pose: swing the body by 90 degrees.
    rig->animation().play("die");
    rig->animation().setSpeedScale(100);
    // One step at scale 100 would cover 50 frames, so "die" comes to rest on its last key, at 80
    // degrees. The body then spans about 40 * cos 80 + 100 * sin 80 = 105 across and 40 * sin 80 +
    // 100 * cos 80 = 57 up, which the bounds below allow for.
    run(*rig, 1);
    Rect box = rig->boundingBox();
    EXPECT_GT(box.width, 90); // the body now lies on its side
    EXPECT_LT(box.height, 60);
    rig->setScale(2);
    EXPECT_NEAR(rig->boundingBox().width, box.width * 2, 1e-3);
}

TEST(Armature, CascadesAndKeepsChildrenAndGlobalZ) {
    auto rig = makeRig();
    EXPECT_TRUE(rig->cascadesOpacity());
    EXPECT_TRUE(rig->cascadesColor());
    auto hat = Node::create();
    rig->addChild(hat, 200);
    rig->setGlobalZ(7);
    EXPECT_EQ(rig->globalZ(), 7);
    rig->animation().play("swap");
    // Six steps reach frame 3, past the key that swaps the arm's picture, so the foreign child has
    // to survive a change of parts.
    run(*rig, 6);
    EXPECT_EQ(hat->parent(), rig.get());
    auto copy = std::static_pointer_cast<Armature>(rig->clone());
    // The count includes the hat, so a clone must carry over children that are not parts of the
    // rig.
    EXPECT_EQ(copy->children().size(), rig->children().size());
    EXPECT_EQ(copy->bone("arm")->displayNode()->name(), "arm.png"); // the copy starts in the setup pose
}

TEST(Armature, BoneDisplayCanBeSwappedAndStaysSwapped) {
    auto rig = makeRig();
    EXPECT_EQ(rig->bone("nope"), nullptr);
    Bone& arm = *rig->bone("arm");
    EXPECT_EQ(arm.parent(), rig->bone("body"));
    // The name need not be among the bone's own displays: "hat.png" is not in the rig. A display
    // set by hand takes precedence over the display keys of movements played later.
    arm.changeDisplay("hat.png");
    EXPECT_EQ(arm.displayNode()->name(), "hat.png");
    rig->animation().play("swap");
    run(*rig, 3); // the keys would show arm2
    EXPECT_EQ(arm.displayNode()->name(), "hat.png");
    auto mine = Node::create();
    arm.setDisplayNode(mine);
    EXPECT_EQ(arm.displayNode(), mine.get());
    EXPECT_EQ(mine->parent(), rig.get());
    // A negative index shows nothing. The node taken out is still owned by this test, so its
    // parent can be read.
    arm.changeDisplay(-1);
    EXPECT_EQ(arm.displayNode(), nullptr);
    EXPECT_EQ(mine->parent(), nullptr);
    // An index counts from 0 within the bone's own list in the rig, which the swaps above have not
    // altered.
    arm.changeDisplay(1);
    EXPECT_EQ(arm.displayNode()->name(), "arm2.png");
}

TEST(Armature, CanBeRemovedInsideItsOwnFrameEvent) {
    auto parent = Node::create();
    Armature* rig = nullptr;
    {
        // The local owner ends with this scope, leaving the parent node as the only one. Without
        // that, the removal in the handler would not destroy the armature.
        auto made = makeRig();
        rig = made.get();
        parent->addChild(made);
    }
    int after = 0;
    rig->animation().setFrameEventCallFunc([&](Bone*, const std::string& name, int, int) {
        if (name == "d1")
            parent->removeAllChildren(); // drops the last owner
        else
            ++after;
    });
    // One step now covers "d0", "d1" and "d3", so the removal happens with an event still due. The
    // raw pointer must not be used once that step has returned.
    rig->animation().setSpeedScale(6);
    rig->animation().play("die");
    rig->advance(kStep); // survives: the step holds its own reference
    EXPECT_TRUE(parent->children().empty());
    EXPECT_EQ(after, 1); // d0 only; nothing after the removal is touched
}

TEST(Armature, TheTimeScaleStretchesItAndItRestsWhileDetached) {
    Engine engine("", nullptr);
    auto scene = Node::create();
    engine.runScene(scene);
    auto rig = makeRig();
    rig->animation().play("walk"); // started before it is attached
    scene->addChild(rig);
    rig->pauseActions(); // the animation's pause is separate
    // An engine step is as long as kStep, half a frame here. With the time scale at 0.5 it is
    // worth a quarter, hence 0.75 next.
    engine.step();
    EXPECT_DOUBLE_EQ(rig->animation().currentFrame(), 0.5);
    engine.setTimeScale(0.5);
    engine.step();
    EXPECT_DOUBLE_EQ(rig->animation().currentFrame(), 0.75);
    rig->removeFromParent();
    engine.step();
    EXPECT_DOUBLE_EQ(rig->animation().currentFrame(), 0.75);
    // Attached again, it goes on from where it rested: the time spent detached is not made up, and
    // the time scale of 0.5 still holds, so 0.75 becomes 1.
    scene->addChild(rig);
    engine.step();
    EXPECT_DOUBLE_EQ(rig->animation().currentFrame(), 1);
}

TEST(Armature, AThrowingHandlerIsReportedAndTheMovementGoesOn) {
    Engine engine("", nullptr);
    // A handler that does nothing keeps the expected error out of the test's output. The error is
    // counted all the same.
    engine.errors().setHandler([](const std::string&) {});
    auto scene = Node::create();
    engine.runScene(scene);
    auto rig = makeRig();
    scene->addChild(rig);
    std::vector<std::string> log;
    rig->animation().setFrameEventCallFunc([&](Bone*, const std::string& name, int, int) {
        log.push_back(name);
        if (name == "b")
            throw std::runtime_error("handler failed");
    });
    rig->animation().play("walk");
    // Eight steps are four frames. "b" throws in the fourth step and "c" at frame 4 arrives in the
    // eighth, so the step that threw still counted in full.
    for (int i = 0; i < 8; ++i)
        engine.step();
    EXPECT_EQ(engine.errors().count(), 1);
    EXPECT_THAT(log, ElementsAre("a", "b", "c")); // "b" fires once, and the step after goes on
}

// --- The cache ---

class ArmatureCacheTest : public ::testing::Test {
protected:
    // The test's name is part of the path, which keeps the tests of this fixture out of each
    // other's files.
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("armature-cache-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_ / "CUI/Armature/sub");
        write("CUI/Armature/dummy.ExportJson", kRig);
    }
    // Runs after the test body has ended, when the caches and engines local to it are already
    // destroyed.
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // The temporary stream is closed at the end of the statement, so the text is on disk when this
    // returns. An existing file is overwritten, but the directory must exist.
    void write(const std::string& file, std::string_view text) { std::ofstream(dir_ / file) << text; }

    std::filesystem::path dir_;
};

TEST_F(ArmatureCacheTest, LoadsByNameAndSurvivesUnloading) {
    ArmatureCache cache(dir_, makePicture);
    auto live = cache.create("dummy");           // loads "CUI/Armature/dummy.ExportJson"
    cache.load("CUI/Armature/dummy.ExportJson"); // again: harmless
    // Unloading forgets the name only. The live armature keeps its data, and the next create()
    // reads the file again.
    cache.unload("CUI/Armature/dummy.ExportJson");
    EXPECT_FALSE(cache.isLoaded("dummy"));
    live->animation().play("walk");
    run(*live, 4);
    EXPECT_NEAR(live->bone("body")->pose().position.x, 4, 1e-4);
    auto later = cache.create("dummy");
    EXPECT_TRUE(later->animation().play("die"));
}

TEST_F(ArmatureCacheTest, FilesElsewhereRegisterUnderTheirArmatureName) {
    std::string other = kRig;
    // The 7 characters replaced are the name with its quotes, at its first occurrence, which is
    // the armature's own name. The cache goes by this name and not by the file's, so
    // "helm.ExportJson" is created as "helmet".
    other.replace(other.find("\"dummy\""), 7, "\"helmet\"");
    write("CUI/Armature/sub/helm.ExportJson", other);
    ArmatureCache cache(dir_, makePicture);
    cache.load("CUI/Armature/sub/helm.ExportJson");
    EXPECT_EQ(cache.create("helmet")->data().file, "CUI/Armature/sub/helm.ExportJson");
}

TEST_F(ArmatureCacheTest, TheEnginesCacheMakesSpritesAndNamesAMissingPicture) {
    Engine engine(dir_, nullptr);
    // The rig file is there but no picture is, so the failure comes from building the first part
    // that has one, the body.
    EXPECT_THAT([&] { engine.service<ArmatureCache>().create("dummy"); },
                ::testing::ThrowsMessage<AssetError>(HasSubstr("body.png")));
}

TEST_F(ArmatureCacheTest, PurgingTexturesAndUnloadingSpareLiveAndLaterArmatures) {
    std::string pictures = R"({"pages": [], "pictures": {)";
    for (const char* name : {"body.png", "arm.png", "arm2.png"}) {
        write(name, "x");
        pictures += fmt::format(R"("{0}": {{"file": "{0}", "size": [20, 20]}},)", name);
    }
    // Each entry ends in a comma. The last comma becomes the brace that closes "pictures", and the
    // brace added when writing closes the whole object.
    pictures.back() = '}';
    write("pictures.json", pictures + "}");
    test::RecordingRenderer renderer;
    Engine engine(dir_, &renderer);
    auto scene = Node::create();
    engine.runScene(scene);
    auto& cache = engine.service<ArmatureCache>();
    auto live = cache.create("dummy");
    scene->addChild(live);
    cache.unload("CUI/Armature/dummy.ExportJson");
    engine.assets().removeUnusedTextures();
    live->animation().play("swap");
    // This step reaches only frame 0.5, before the key that swaps the arm's picture, so two parts
    // are drawn.
    engine.step();
    engine.draw();
    EXPECT_EQ(renderer.calls.size(), 2u); // body and arm, each with its texture
    for (const auto& call : renderer.calls)
        EXPECT_NE(call.texture, nullptr);
    auto later = cache.create("dummy");
    EXPECT_EQ(later->bone("arm")->displayNode()->contentSize(), (Size{20, 20}));
}

TEST_F(ArmatureCacheTest, BackgroundLoadsReportProgressAsFilesComeIn) {
    ArmatureCache cache(dir_, makePicture);
    std::vector<double> empty;
    cache.loadInBackground({}, [&](double p) { empty.push_back(p); });
    EXPECT_THAT(empty, ElementsAre(1.0)) << "nothing to wait for";

    std::vector<double> seen;
    cache.loadInBackground({"CUI/Armature/missing.ExportJson", "CUI/Armature/dummy.ExportJson"},
                           [&](double p) { seen.push_back(p); });
    // Even if the file has been read by now, nothing is registered until pollBackground() runs on
    // the caller's side.
    EXPECT_FALSE(cache.isLoaded("dummy")) << "registered only when polled";
    // pollBackground() returns true while files are outstanding, so the loop ends by itself when
    // all are in. The deadline turns a hang into a failure.
    for (auto start = std::chrono::steady_clock::now(); cache.pollBackground();)
        ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_THAT(seen, ElementsAre(0.5, 1.0)) << "a file that cannot be read counts as in";
    EXPECT_TRUE(cache.isLoaded("dummy"));

    // The engine's own cache polls by itself, frame by frame.
    Engine engine(dir_, nullptr);
    double last = 0;
    // This cache is separate from the one above and has nothing loaded, so the file has to come in
    // again.
    engine.service<ArmatureCache>().loadInBackground({"CUI/Armature/dummy.ExportJson"},
                                                     [&](double p) { last = p; });
    for (auto start = std::chrono::steady_clock::now(); last < 1;) {
        engine.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    }
    EXPECT_EQ(last, 1);
    EXPECT_TRUE(engine.service<ArmatureCache>().isLoaded("dummy"));
}

TEST_F(ArmatureCacheTest, BadFilesGiveAnErrorNamingTheFile) {
    const std::string file = "CUI/Armature/bad.ExportJson";
    struct Case {
        std::string text;
        std::string says;
    };
    std::string rig = kRig;
    // Works on a copy, so each case has just one change. The searched text must occur in the rig,
    // as replace() throws for a position of npos, and only its first occurrence changes.
    auto edit = [&](std::string from, std::string to) {
        std::string s = rig;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // Keys and events are counted from 0 in the messages: "event 2" is the third one, moved to
    // frame 9 of a movement that lasts 4. Giving the body the arm as parent closes a circle, since
    // the arm hangs from the body.
    const std::vector<Case> cases = {
        {rig.substr(0, rig.size() / 2), "not valid JSON"},
        {edit("\"parent\": \"root\"", "\"parent\": \"arm\""), "bone 'body', field 'parent'"},
        {edit("\"y\": 50", "\"y\": \"50\""), "bone 'body', field 'y': is not a number"},
        {edit("\"duration\": 4, \"loop\"", "\"loop\""), "movement 'walk', field 'duration'"},
        {edit("\"ease\": \"inQuad\"", "\"ease\": \"wobble\""), "'wobble' is not a known curve"},
        {edit("\"display\": 1,", "\"display\": 5,"), "track 'arm', key 1, field 'display'"},
        {edit("\"frame\": 4, \"name\": \"c\"", "\"frame\": 9, \"name\": \"c\""), "event 2, field 'frame'"},
        {edit("\"tracks\": {\"body\"", "\"tracks\": {\"leg\""), "track 'leg': no such bone"},
        {"[1, 2]", "top level: is not an object"},
    };
    ArmatureCache cache(dir_, makePicture);
    for (const Case& c : cases) {
        // All cases share one path and one cache, so a failed load must not leave the file marked
        // as loaded. ADD_FAILURE does not end the test, so the remaining cases still run.
        write(file, c.text);
        try {
            cache.load(file);
            ADD_FAILURE() << "accepted: " << c.says;
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr(file)) << c.says;
            EXPECT_THAT(e.what(), HasSubstr(c.says));
        }
    }
    EXPECT_THROW(cache.create("missing"), std::runtime_error);
}

} // namespace
} // namespace dl
