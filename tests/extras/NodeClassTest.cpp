/*
 * Builds classes at run time and makes objects from them. A class over a node creator gives its
 * objects a node and their own copy of the fields, but does not pass its constructor down; a plain
 * class does pass it down, and its objects look fields up in the class. The timing helpers at the
 * end run callbacks on a node as the engine steps.
 */
#include "extras/NodeClass.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

TEST(NodeClass, NodeClassesRunOnlyTheirOwnConstructorAndCopyTheirFields) {
    std::vector<std::string> ran;
    auto base = NodeClass::over("Base", [] { return Node::create(); });
    base->fields["speed"] = 3.0;
    base->ctor = [&](ClassObject& o) {
        ran.push_back("base");
        o.fields["hp"] = 10.0;
    };
    auto derived = NodeClass::derive("Derived", base);
    EXPECT_EQ(derived->ctype(), NodeClass::Kind::Node);
    EXPECT_EQ(derived->super(), base);
    EXPECT_EQ(derived->cname(), "Derived");

    ClassObject plain = derived->make();
    EXPECT_TRUE(ran.empty()) << "the base's constructor is not inherited";
    ASSERT_NE(plain.node, nullptr) << "made by the base's creating function";
    EXPECT_EQ(plain.cls, derived);
    EXPECT_EQ(std::get<double>(*plain.get("speed")), 3);
    plain.fields["speed"] = 5.0;
    EXPECT_EQ(std::get<double>(derived->fields.at("speed")), 3) << "the object has its own copy";

    derived->ctor = [&](ClassObject& o) {
        ran.push_back("derived");
        // The same object is handed on, so hp lands in the fields of the derived object.
        base->ctor(o); // only when it asks for it
    };
    ClassObject both = derived->make();
    EXPECT_EQ(ran, (std::vector<std::string>{"derived", "base"}));
    EXPECT_EQ(std::get<double>(*both.get("hp")), 10);
}

TEST(NodeClass, PlainClassesInheritTheirConstructorAndLookUpInTheClass) {
    auto root = NodeClass::derive("Root");
    EXPECT_EQ(root->ctype(), NodeClass::Kind::Plain);
    root->make(); // an empty constructor
    int made = 0;
    root->ctor = [&](ClassObject&) { ++made; };
    root->fields["name"] = std::string("root");
    auto leaf = NodeClass::derive("Leaf", root);
    EXPECT_EQ(leaf->ctype(), NodeClass::Kind::Plain);
    ClassObject o = leaf->make();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(o.node, nullptr);
    // Nothing was copied by make(), which is why a name given to the leaf afterwards is seen
    // through this older object.
    EXPECT_TRUE(o.fields.empty());
    EXPECT_EQ(std::get<std::string>(*o.get("name")), "root") << "found in its class";
    leaf->fields["name"] = std::string("leaf");
    EXPECT_EQ(std::get<std::string>(*o.get("name")), "leaf") << "looked up afresh";
    EXPECT_EQ(o.get("missing"), nullptr);

    EXPECT_TRUE(isclass(o, leaf.get()));
    // A separate class with the same name matches, while the base below does not: isclass compares
    // the object's own class and does not walk up to super().
    EXPECT_TRUE(isclass(o, NodeClass::derive("Leaf").get())) << "classes are told apart by name";
    EXPECT_FALSE(isclass(o, root.get()));
    EXPECT_FALSE(isclass(o, nullptr));
}

TEST(NodeClass, ScheduleRepeatsAndPerformWithDelayRunsOnceUntilStopped) {
    Engine engine(".", nullptr);
    auto node = Node::create();
    engine.runScene(node);
    int repeated = 0, once = 0;
    auto every = schedule(
        *node, [&] { ++repeated; }, 0.25);
    performWithDelay(
        *node, [&] { ++once; }, 0.5);
    for (int i = 0; i < 48; ++i)
        engine.step();
    EXPECT_EQ(repeated, 4);
    EXPECT_EQ(once, 1);
    // schedule() returns the repeating action, and stopping that action on its node ends the
    // calls.
    node->stopAction(*every);
    for (int i = 0; i < 48; ++i)
        engine.step();
    EXPECT_EQ(repeated, 4);
}

} // namespace
} // namespace dl
