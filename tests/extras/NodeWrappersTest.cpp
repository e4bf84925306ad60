#include "extras/NodeWrappers.h"
#include "engine/Engine.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

TEST(NodeWrappers, AnEmptyWrapperRefusesNothingAndLogsItsQueries) {
    LogCapture log;
    NodeEX empty = NodeEX::create();
    empty.setVisible(true); // a command: nothing, and no line
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(empty.isVisible());
    EXPECT_TRUE(log.contains("self.view = nil"));
    EXPECT_EQ(empty.getChildren(), nullptr);
    EXPECT_TRUE(log.contains("sefl.view = nil"));
    const auto before = log.lines().size();
    EXPECT_FALSE(empty.getContentSize());
    EXPECT_FALSE(empty.convertToNodeSpace({1, 2}));
    EXPECT_EQ(log.lines().size(), before); // these two log nothing
    EXPECT_FALSE(SpriteEX::empty().getTexture());
}

TEST(NodeWrappers, TypesChildrenScaleAndConversions) {
    Engine engine{DL_ASSETS_DIR, nullptr};
    LayerColorEX layer = LayerColorEX::create({0, 0, 0, 255});
    EXPECT_EQ(layer.type(), "LayerColorEX");
    SpriteEX sprite = SpriteEX::create(engine.assets(), "CUI/NewUI/Fight/Tank.png");
    layer.addChild(sprite);         // a wrapper stands for its node
    layer.addChild(Node::create()); // a plain node goes in as it is
    EXPECT_EQ(layer.getChildrenCount(), 2);
    EXPECT_EQ(sprite.view()->parent(), layer.view().get());
    sprite.setScale(2);
    EXPECT_EQ(sprite.getScale(), 1.0f);
    layer.setPosition(100, 50);
    EXPECT_EQ(layer.convertToNodeSpace({110, 60}), Vec2(10, 10));
    layer.changeWidth(300);
    EXPECT_EQ(layer.getContentSize()->width, 300);

    SpriteHolder holder = SpriteHolder::create();
    EXPECT_FALSE(holder.getSprite()->texture());
    auto held = holder.getSprite();
    holder.setSprite(nullptr);
    EXPECT_EQ(holder.getSprite(), held);
    SpriteHolder cut = SpriteHolder::create(engine.assets(), "CUI/NewUI/Fight/Tank.png", {0, 0, 10, 8});
    EXPECT_EQ(cut.getSprite()->contentSize(), (Size{10, 8}));
}

} // namespace
} // namespace dl
