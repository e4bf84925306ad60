/*
 * Exercises wrappers that hold a node and forward calls to it, from the bare node wrapper to
 * layers, sprites, labels and tile maps. Commands on an empty wrapper do nothing, and queries
 * answer false, null or an empty optional, some of them after logging a line. Layers start with
 * touch and keyboard input off and pass events to a registered handler once switched on. Several
 * tests run an engine without a renderer for its assets and its input dispatchers.
 */
#include "extras/NodeWrappers.h"
#include "engine/Engine.h"
#include "platform/Log.h"

#include <functional>

#include <gtest/gtest.h>

namespace dl {
namespace {

TEST(NodeWrappers, AnEmptyWrapperRefusesNothingAndLogsItsQueries) {
    LogCapture log;
    NodeEX empty = NodeEX::create();
    empty.setVisible(true); // a command: nothing, and no line
    EXPECT_TRUE(log.lines().empty());
    // False for want of a node, not because something is hidden. The query for children further
    // down logs a line of its own, spelled differently, and both are matched letter by letter.
    EXPECT_FALSE(empty.isVisible());
    EXPECT_TRUE(log.contains("self.view = nil"));
    EXPECT_EQ(empty.getChildren(), nullptr);
    EXPECT_TRUE(log.contains("sefl.view = nil"));
    const auto before = log.lines().size();
    EXPECT_FALSE(empty.getContentSize());
    EXPECT_FALSE(empty.convertToNodeSpace({1, 2}));
    EXPECT_EQ(log.lines().size(), before); // these two log nothing
    EXPECT_FALSE(SpriteEX::empty().getTexture());
    EXPECT_EQ(log.lines().size(), before); // nor the texture
}

TEST(NodeWrappers, AnEmptyWrapperLogsTheLineOfTheClassThatAsks) {
    // An inherited query speaks as the class that defines it, not as the wrapper's own class.
    const LayerGradientEX gradient = LayerGradientEX::empty();
    const SpriteEX sprite = SpriteEX::empty();
    struct Case {
        const char* what;
        // Each closure carries its own EXPECT, because the queries return different types and
        // could not share one column of expected results.
        std::function<void()> ask;
        const char* line;
    };
    const Case cases[] = {
        {"a node query on a gradient", [&] { EXPECT_FALSE(gradient.isVisible()); }, "self.view = nil"},
        {"a layer query on a gradient", [&] { EXPECT_FALSE(gradient.isTouchEnabled()); },
         "self.view-layer is nil"},
        {"the gradient's own query", [&] { EXPECT_FALSE(gradient.getStartColor()); },
         "self.view-LayerGradient is nil"},
        {"a node query on a sprite", [&] { EXPECT_FALSE(sprite.isFlippedX()); }, "self.view = nil"},
        {"the sprite's blend", [&] { EXPECT_FALSE(sprite.getBlendFunc()); }, "self.view-Sprite is nil"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so the size of 1 below counts this query alone.
        LogCapture log;
        c.ask();
        ASSERT_EQ(log.lines().size(), 1u) << c.what;
        EXPECT_TRUE(log.contains(c.line)) << c.what;
    }
}

TEST(NodeWrappers, ALayerHearsTouchesAndKeysOnlyWhileTheyAreOn) {
    Engine engine{DL_ASSETS_DIR, nullptr};
    auto scene = Node::create();
    engine.runScene(scene);
    LayerColorEX layer = LayerColorEX::create({0, 0, 0, 255});
    scene->addChild(layer.view());
    auto below = std::make_shared<TouchListener>();
    int heard = 0, reachedBelow = 0;
    // Counts the touch, then returns true to claim it; the comma puts both into one expression.
    below->onBegan = [&](const Touch&) { return ++reachedBelow, true; };
    auto ground = Node::create();
    // Order -1 puts this node under the layer, so the layer is offered a touch first.
    scene->addChild(ground, -1);
    engine.touches().add(below, ground);
    TouchListener handler;
    handler.onBegan = [&](const Touch&) { return ++heard, true; };
    // Both calls carry id 1, so one tap is over before the next begins with the same id.
    auto tap = [&] {
        engine.touches().began(1, {10, 10});
        engine.touches().ended(1, {10, 10});
    };
    layer.registerScriptTouchHandler(engine.touches(), handler);
    tap();
    EXPECT_EQ(heard, 0) << "touch input starts off";
    layer.setTouchEnabled(true);
    tap();
    EXPECT_EQ(heard, 1) << "all at once: heard, and nothing swallowed";
    // One from the tap while the layer's touch input was off, and one from this tap.
    EXPECT_EQ(reachedBelow, 2);
    layer.setTouchMode(LayerEX::TouchMode::OneByOne);
    EXPECT_EQ(layer.getTouchMode(), LayerEX::TouchMode::OneByOne);
    tap();
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(reachedBelow, 2) << "one by one, a claimed touch is swallowed";
    layer.setSwallowsTouches(false);
    tap();
    EXPECT_EQ(reachedBelow, 3);
    layer.unregisterScriptTouchHandler();
    tap();
    // One tap was heard in each of the three settings tried since touch input went on; the tap
    // after unregistering adds none.
    EXPECT_EQ(heard, 3);

    int keys = 0;
    KeyListener keypad;
    keypad.onPressed = [&](Key) { ++keys; };
    layer.registerScriptKeypadHandler(engine.keys(), keypad);
    auto press = [&] {
        engine.keys().pressed(Key::Back);
        engine.keys().released(Key::Back);
    };
    press();
    EXPECT_EQ(keys, 0) << "keyboard input starts off";
    layer.setKeyboardEnabled(true);
    press();
    EXPECT_EQ(keys, 1);
    layer.unregisterScriptKeypadHandler();
    press();
    EXPECT_EQ(keys, 1);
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
    // The layer stands at (100, 50), so the world's (110, 60) is (10, 10) inside it.
    EXPECT_EQ(layer.convertToNodeSpace({110, 60}), Vec2(10, 10));
    // Two transforms, each its own: the sprite's place in the layer, and in the world through the layer.
    sprite.setPosition(5, 5);
    const Vec2 origin{0, 0};
    // The AR form counts from the anchor point and the other from the lower left corner. The
    // sprite's anchor is in its middle, so the two differ by half the content size.
    EXPECT_EQ(*sprite.convertToWorldSpaceAR(origin) - *sprite.convertToWorldSpace(origin),
              Vec2(sprite.getContentSize()->width / 2, sprite.getContentSize()->height / 2));
    EXPECT_NE(*sprite.getNodeToParentTransform(), *sprite.getNodeToWorldTransform());
    layer.changeWidth(300);
    EXPECT_EQ(layer.getContentSize()->width, 300);
    layer.changeWidthAndHeight(40, 30);
    EXPECT_EQ(layer.getContentSize(), (Size{40, 30}));

    SpriteHolder holder = SpriteHolder::create();
    EXPECT_FALSE(holder.getSprite()->texture());
    // Keeps the first sprite alive, so a later one cannot be given the same address and the
    // pointer comparisons below stay meaningful.
    auto held = holder.getSprite();
    // Null is refused: the holder goes on with the sprite it has.
    holder.setSprite(nullptr);
    EXPECT_EQ(holder.getSprite(), held);
    EXPECT_EQ(holder.createWithSpriteFrameName(engine.assets(), "CUI/NewUI/Fight/Tank.png"),
              holder.getSprite());
    EXPECT_NE(holder.getSprite(), held);
    EXPECT_TRUE(holder.getSprite()->texture());
    SpriteHolder cut = SpriteHolder::create(engine.assets(), "CUI/NewUI/Fight/Tank.png", {0, 0, 10, 8});
    EXPECT_EQ(cut.getSprite()->contentSize(), (Size{10, 8}));
}

TEST(NodeWrappers, TheDeepestClassNamesTheTypeAndEmptyGradientsLogTheirOwnLine) {
    LayerGradientEX gradient = LayerGradientEX::create({255, 0, 0}, {0, 0, 255});
    EXPECT_EQ(gradient.type(), "LayerGradientEX");
    gradient.setStartOpacity(10);
    EXPECT_EQ(gradient.getStartOpacity(), 10);
    EXPECT_EQ(gradient.getVector(), Vec2(0, -1));
    gradient.changeWidth(50); // a colour layer's command
    EXPECT_EQ(gradient.getContentSize()->width, 50);

    LogCapture log;
    EXPECT_EQ(LayerGradientEX::empty().getEndColor(), std::nullopt);
    EXPECT_TRUE(log.contains("self.view-LayerGradient is nil"));
    EXPECT_EQ(RefEX::create().type(), "RefEX");

    // Extra references on the inner object, and none on nothing.
    NodeEX node(Node::create());
    // Later counts are compared with this one and not with fixed numbers, since the wrapper and
    // view() may hold references of their own.
    const long before = node.view().use_count();
    node.retain();
    node.retain();
    EXPECT_EQ(node.view().use_count(), before + 2);
    node.release();
    EXPECT_EQ(node.view().use_count(), before + 1);
    RefEX nothing = RefEX::create();
    // With no inner object there is nothing to hold, so references() stays at 0.
    nothing.retain();
    EXPECT_EQ(nothing.references(), 0u);
}

TEST(NodeWrappers, AMultiplexShowsOneLayerAtATime) {
    auto a = Node::create(), b = Node::create();
    // The first layer is shown from the start, without a switchTo().
    LayerMultiplexEX multiplex = LayerMultiplexEX::create({a});
    multiplex.addLayer(b);
    EXPECT_EQ(multiplex.type(), "LayerMultiplexEX");
    EXPECT_EQ(a->parent(), multiplex.view().get());
    multiplex.switchTo(1);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), multiplex.view().get());
    std::weak_ptr<Node> released = b;
    // The test's own reference has to go first, or it would keep the layer alive and expired()
    // would be false.
    b.reset();
    // Shows index 0 again and drops the layer shown until now, so index 1 has nothing to show
    // afterwards.
    multiplex.switchToAndReleaseMe(0);
    EXPECT_TRUE(released.expired()) << "the layer shown before is let go";
    EXPECT_EQ(multiplex.enabledIndex(), 0);
    multiplex.switchTo(1); // gone: stays where it is
    EXPECT_EQ(multiplex.enabledIndex(), 0);
}

TEST(NodeWrappers, ATrueTypeLabelWrapperForwardsToItsLabel) {
    Engine engine{DL_ASSETS_DIR, nullptr};
    LableTTF_EX label = LableTTF_EX::create(engine, "暮色", "fonts/wqy-microhei.ttc", 24);
    EXPECT_EQ(label.setString("防线"), "防线");
    EXPECT_EQ(label.LabelTTF()->string(), "防线");
    label.setFontSize(30);
    EXPECT_EQ(label.getFontSize(), 30);
    EXPECT_EQ(label.getFontName(), "fonts/wqy-microhei.ttc");
    label.enableStroke();
    EXPECT_TRUE(label.LabelTTF()->font()->style().outline);
    label.disableStroke();
    EXPECT_FALSE(label.LabelTTF()->font()->style().outline);
    label.setDimensions(200);
    EXPECT_EQ(label.getDimensions(), 200);
    TextStyle style;
    style.face = "fonts/wqy-microhei.ttc";
    // Makes a separate label and leaves the held one as it is; initWithStringAndTextDefinition()
    // further down is what changes the wrapper's own text and style.
    auto other = label.createWithTextAndDefinition("新", style);
    EXPECT_EQ(other->string(), "新");
    EXPECT_EQ(label.getString(), "防线") << "the held label is not changed";
    style.size = 18;
    label.initWithStringAndTextDefinition("重来", style);
    EXPECT_EQ(label.getString(), "重来");
    EXPECT_EQ(label.getTextDefinition().size, 18);
}

TEST(NodeWrappers, ATileMapNodeHoldsItsMapOrNothing) {
    Engine engine{DL_ASSETS_DIR, nullptr};
    LogCapture log;
    EXPECT_EQ(tmxTiledMapEx::create(engine.assets(), "CUI/sence/none.tmx"), nullptr);
    EXPECT_FALSE(log.contains("CREATEtmxTiledMap")) << "no map, no node";

    auto map = tmxTiledMapEx::create(engine.assets(), "CUI/sence/map1.tmx");
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(log.contains("CREATEtmxTiledMap"));
    // The node is a holder with the map as its one child, so map() and the child are the same
    // object.
    ASSERT_EQ(map->children().size(), 1u);
    EXPECT_EQ(map->children()[0], map->map());
    EXPECT_GT(map->getMapSize()->width, 0);
    EXPECT_EQ(map->getMapOrientation(), 0);
    EXPECT_NE(map->getProperties(), nullptr);

    // Two by one tiles of 8 by 4. Both cells are 0, which TMX reads as no tile, so the map needs
    // no tileset. The map and the object carry a property each, to show that both levels are read.
    constexpr const char* kTmx = R"(<map version="1.0" orientation="orthogonal" width="2" height="1"
        tilewidth="8" tileheight="4"><properties><property name="zone" value="north"/></properties>
        <layer name="ground" width="2" height="1"><data encoding="csv">0,0</data></layer>
        <objectgroup name="spawns"><object id="3" name="gate" x="4" y="2" width="6" height="1">
        <properties><property name="wave" value="2"/></properties></object></objectgroup></map>)";
    auto inline_ = tmxTiledMapEx::createWithXML(engine.assets(), kTmx, "CUI/sence");
    ASSERT_NE(inline_, nullptr);
    EXPECT_EQ(inline_->getTileSize(), (Size{8, 4}));
    EXPECT_EQ(inline_->getProperty("zone"), "north");
    EXPECT_NE(inline_->getLayer("ground"), nullptr);
    ASSERT_EQ(inline_->getObjectGroups()->size(), 1u);
    // Refers into the list reached through the map node, so it has to be read before
    // setObjectGroups({}) replaces that list.
    const TileObject& gate = inline_->getObjectGroups()->at(0).objects.at(0);
    EXPECT_EQ(gate.name, "gate");
    EXPECT_EQ(gate.x, 4);
    EXPECT_EQ(gate.properties.at("wave"), "2");

    // What is set is answered, and the node's size follows the map's.
    inline_->setTileSize({16, 4});
    inline_->setMapSize({3, 2});
    inline_->setProperties({{"zone", "south"}});
    inline_->setObjectGroups({});
    inline_->setMapOrientation(2);
    EXPECT_EQ(inline_->getTileSize(), (Size{16, 4}));
    EXPECT_EQ(inline_->getMapSize(), (Size{3, 2}));
    // Tiles times tile size after both changes: 3 * 16 = 48 wide and 2 * 4 = 8 high.
    EXPECT_EQ(inline_->map()->contentSize(), (Size{48, 8}));
    EXPECT_EQ(inline_->getProperty("zone"), "south");
    EXPECT_TRUE(inline_->getObjectGroups()->empty());
    EXPECT_EQ(inline_->getMapOrientation(), 2);
    // Text that does not parse gives no node, just like the missing file at the start of the test.
    EXPECT_EQ(tmxTiledMapEx::createWithXML(engine.assets(), "<map", "CUI/sence"), nullptr);

    // Made by its class alone it holds nothing, and its queries answer nothing.
    auto bare = std::static_pointer_cast<tmxTiledMapEx>(tmxTiledMapEx::nodeClass()->make().node);
    // Without a map, queries that answer with a pointer give null and those that answer with a
    // value give an empty optional, so a caller has to check before reading either.
    EXPECT_EQ(bare->getLayer("ground"), nullptr);
    EXPECT_EQ(bare->getMapSize(), std::nullopt);
    EXPECT_EQ(bare->getDescription(), std::nullopt);
    bare->setMapSize({1, 1}); // nothing to change
    EXPECT_EQ(bare->getObjectGroups(), nullptr);
}

} // namespace
} // namespace dl
