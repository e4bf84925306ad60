#pragma once
// Classes built at run time. A node class makes its object with a creating function, copies its own fields
// onto it and runs only its own constructor: a class derived from a node class takes the base's creating
// function and fields but starts with an empty constructor. A plain class inherits its base's constructor,
// and its objects look up the fields they lack in their class. Also two timing helpers on node actions.
#include "core/DynamicTable.h"
#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <string>

namespace dl {

class NodeClass;

/// What a class makes: a node (plain classes make none) and the object's own fields.
struct ClassObject {
    std::shared_ptr<Node> node;
    std::shared_ptr<const NodeClass> cls;
    DynamicTable fields;
    /// The object's own field, else (for a plain class) its class's.
    const DynamicValue* get(const DynamicKey& key) const;
};

class NodeClass {
public:
    enum class Kind { Node = 1, Plain = 2 };
    using Create = std::function<std::shared_ptr<Node>()>;
    using Ctor = std::function<void(ClassObject&)>;

    /// A node class whose objects `create` makes.
    static std::shared_ptr<NodeClass> over(std::string name, Create create);
    /// A class derived from `base`: a node class when the base is one, else a plain class; no base makes a
    /// plain class with an empty constructor.
    static std::shared_ptr<NodeClass> derive(std::string name, std::shared_ptr<const NodeClass> base = {});

    /// A new object: for a node class, made by the creating function, given a copy of the class's fields and
    /// passed to the class's own constructor; for a plain class, empty and passed to the constructor in
    /// force.
    ClassObject make() const;

    const std::string& cname() const { return cname_; }
    Kind ctype() const { return ctype_; }
    const std::shared_ptr<const NodeClass>& super() const { return super_; }
    DynamicTable fields;
    Ctor ctor = [](ClassObject&) {};

private:
    NodeClass(std::string name, Kind kind) : cname_(std::move(name)), ctype_(kind) {}
    std::string cname_;
    Kind ctype_;
    std::shared_ptr<const NodeClass> super_;
    Create create_;
    std::weak_ptr<const NodeClass> self_;
};

/// True when `b` is a class and `a` is of a class of the same name: classes are told apart by name.
bool isclass(const ClassObject& a, const NodeClass* b);

/// Calls `callback` every `delay` seconds on `node`'s actions, until they are stopped; answers the action.
std::shared_ptr<Action> schedule(Node& node, std::function<void()> callback, double delay);
/// Calls `callback` once after `delay` seconds on `node`'s actions; answers the action.
std::shared_ptr<Action> performWithDelay(Node& node, std::function<void()> callback, double delay);

} // namespace dl
