/*
 * Checks the node tree through what a walk over it leaves behind. The fixture builds nodes that
 * write their names to a shared log, and its draw() empties that log and visits the root with an
 * identity transform, full opacity and the default tint. Tests of order read the log, and the
 * cascade test reads the values each node kept from its last draw. The others ask the nodes
 * directly about geometry, lookup, cloning and parenthood, without drawing.
 */
#include "RecordingRenderer.h"
#include "engine/Engine.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Node.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace dl {
namespace {

/// Logs its name when drawn, with the opacity and tint it was drawn with.
class LoggingNode : public Node {
public:
    LoggingNode(std::vector<std::string>& log, std::string name) : log_(log) { setName(std::move(name)); }
    void draw(DrawContext& ctx) override {
        log_.push_back(name());
        opacity = ctx.opacity;
        tint = ctx.tint;
    }
    // The opacity the walk handed over, from 0 to 1, not the 0 to 255 that setOpacity takes. It
    // stays at -1 until the first draw, so a node the walk skipped cannot pass for a transparent
    // one.
    float opacity = -1;
    Color3 tint;

private:
    // Refers to the fixture's `drawn`, which outlives the nodes because they are locals of the
    // test body.
    std::vector<std::string>& log_;
};

struct SceneGraphTest : ::testing::Test {
    std::vector<std::string> drawn;
    test::RecordingRenderer renderer;
    std::shared_ptr<LoggingNode> make(const std::string& name) {
        return std::make_shared<LoggingNode>(drawn, name);
    }
    void draw(Node& root) {
        drawn.clear();
        root.visit(DrawContext{renderer, Affine(1.0f), 1.0f, Color3{}});
    }
};

TEST_F(SceneGraphTest, ChildrenDrawByLocalZThenOrderOfAdding) {
    auto parent = make("parent");
    // Added out of z order on purpose: negative z draws before the parent itself, zero and above
    // after it, and equal z in order of arrival.
    parent->addChild(make("z2"), 2);
    parent->addChild(make("behind"), -1);
    auto first = make("first");
    parent->addChild(first);
    parent->addChild(make("second"));
    draw(*parent);
    EXPECT_EQ(drawn, (std::vector<std::string>{"behind", "parent", "first", "second", "z2"}));
    first->setLocalZ(0); // setting z again counts as arriving now
    draw(*parent);
    EXPECT_EQ(drawn, (std::vector<std::string>{"behind", "parent", "second", "first", "z2"}));
    parent->childByName("z2")->setVisible(false);
    draw(*parent);
    EXPECT_EQ(drawn.size(), 4u);
}

TEST_F(SceneGraphTest, TransformsRotateClockwiseAndKeepPositionOnAnchorChange) {
    auto parent = Node::create();
    auto node = Node::create();
    parent->addChild(node);
    parent->setPosition(100, 100);
    node->setContentSize({40, 20});
    node->setPosition(10, 0);
    node->setRotation(90);
    // A quarter turn takes (1, 0) to (0, -1); adding the node's (10, 0) and the parent's (100,
    // 100) gives (110, 99).
    const Vec2 p = node->toWorld({1, 0});
    EXPECT_NEAR(p.x, 110, 1e-4);
    EXPECT_NEAR(p.y, 99, 1e-4); // clockwise with y up: +x turns to -y

    node->setRotation(0);
    node->setAnchor({0.5f, 0.5f});
    EXPECT_EQ(node->position(), Vec2(10, 0));
    // The anchor point, now (20, 10) inside the node, sits on the position, so the box starts at
    // 10 - 20 = -10 and 0 - 10 = -10.
    EXPECT_EQ(node->boundingBox(), (Rect{-10, -10, 40, 20}));
    node->setScale(-2, 1);
    EXPECT_EQ(node->boundingBox(), (Rect{-30, -10, 80, 20}));
    // World x 140 is 40 in the parent, inside the doubled box of -30 to 50 but outside the
    // unscaled one, which ended at 30.
    EXPECT_TRUE(node->hitTest({100 + 10 + 30, 100}));
    const Vec2 back = node->toLocal(node->toWorld({3, 4}));
    EXPECT_NEAR(back.x, 3, 1e-4);
    EXPECT_NEAR(back.y, 4, 1e-4);

    // A zero scale has no inverse to map a point back with, so even a touch exactly on the node's
    // position must miss.
    node->setScale(0);
    EXPECT_EQ(node->boundingBox(), (Rect{10, 0, 0, 0}));
    EXPECT_FALSE(node->hitTest({110, 100}));
}

TEST_F(SceneGraphTest, OpacityAndTintCascadeOnlyWhereAsked) {
    auto parent = make("parent");
    auto child = make("child");
    auto grandchild = make("grandchild");
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    parent->setColor({255, 0, 0});
    child->setOpacity(255);
    draw(*parent);
    EXPECT_NEAR(parent->opacity, 128 / 255.0f, 1e-6);
    EXPECT_EQ(child->opacity, 1.0f);
    EXPECT_EQ(child->tint, (Color3{}));

    // Only the parent's flags change: the child now gets 128/255 times its own 255/255, and the
    // parent's red.
    parent->setCascadesOpacity(true);
    parent->setCascadesColor(true);
    draw(*parent);
    EXPECT_NEAR(child->opacity, 128 / 255.0f, 1e-6);
    EXPECT_EQ(child->tint, (Color3{255, 0, 0}));
    EXPECT_EQ(grandchild->opacity, 1.0f); // the child itself does not cascade
}

TEST_F(SceneGraphTest, LookupIsDepthFirstScopedAndDirect) {
    auto root = Node::create();
    auto a = Node::create(), b = Node::create(), deep = Node::create(), shallow = Node::create();
    deep->setName("target");
    deep->setTag(5);
    shallow->setName("target");
    root->addChild(a);
    root->addChild(b);
    a->addChild(Node::create());
    a->children()[0]->addChild(deep);
    b->addChild(shallow);
    // `deep` lies one level lower than `shallow` but under the branch added first, so a
    // breadth-first search would return the wrong node.
    EXPECT_EQ(root->findByName("target"), deep);
    EXPECT_EQ(b->findByName("target"), shallow);
    EXPECT_EQ(root->childByName("target"), nullptr);
    EXPECT_EQ(b->childByName("target"), shallow);
    EXPECT_EQ(root->findByTag(5), deep);
    EXPECT_EQ(root->findByTag(6), nullptr);
}

TEST_F(SceneGraphTest, ClonesAreDeepAndCarryLooks) {
    auto layer = ColorLayer::create({10, 20, 30, 255}, {50, 60});
    layer->setName("panel");
    layer->setOpacity(40);
    auto child = Node::create();
    child->setName("inner");
    layer->addChild(child, 3);
    auto copy = std::dynamic_pointer_cast<ColorLayer>(layer->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->fill(), (Color4{10, 20, 30, 255}));
    EXPECT_EQ(copy->opacity(), 40);
    ASSERT_EQ(copy->children().size(), 1u);
    EXPECT_NE(copy->children()[0], child);
    EXPECT_EQ(copy->findByName("inner")->localZ(), 3);
    EXPECT_EQ(copy->parent(), nullptr);
}

TEST_F(SceneGraphTest, AddingBelowItselfThrows) {
    auto a = Node::create(), b = Node::create();
    a->addChild(b);
    // Either call would close a loop in the tree, and a walk down it would not end.
    EXPECT_THROW(b->addChild(a), std::invalid_argument);
    EXPECT_THROW(a->addChild(a), std::invalid_argument);
}

} // namespace
} // namespace dl
