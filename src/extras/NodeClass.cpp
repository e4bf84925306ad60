/*
 * Gives objects classes that are put together at run time, and offers two timers that run as node
 * actions. A class comes from over or derive, and make turns it into an object whose fields are
 * read through get. Objects of a node class get their own copy of the fields, while plain objects
 * share those of their class until they set their own.
 */
#include "extras/NodeClass.h"

#include "engine/action/Actions.h"

namespace dl {

const DynamicValue* ClassObject::get(const DynamicKey& key) const {
    if (auto it = fields.find(key); it != fields.end())
        return &it->second;
    // A node class's fields are already the object's own; a plain object falls back on its class.
    if (!cls || cls->ctype() == NodeClass::Kind::Node)
        return nullptr;
    // One level is enough, because derive has already copied the base's fields. A field changed on
    // the base later does not reach the derived class.
    auto it = cls->fields.find(key);
    return it == cls->fields.end() ? nullptr : &it->second;
}

std::shared_ptr<NodeClass> NodeClass::over(std::string name, Create create) {
    std::shared_ptr<NodeClass> cls(new NodeClass(std::move(name), Kind::Node));
    cls->create_ = std::move(create);
    // The class refers to itself weakly, so it does not keep itself alive; make locks this to give
    // each object a share in its class.
    cls->self_ = cls;
    return cls;
}

std::shared_ptr<NodeClass> NodeClass::derive(std::string name, std::shared_ptr<const NodeClass> base) {
    const Kind kind = base && base->ctype_ == Kind::Node ? Kind::Node : Kind::Plain;
    std::shared_ptr<NodeClass> cls(new NodeClass(std::move(name), kind));
    if (base) {
        cls->fields = utils::tableClone(base->fields);
        cls->create_ = base->create_;
        // A node class starts with an empty constructor; a plain one keeps its base's.
        if (kind == Kind::Plain)
            cls->ctor = base->ctor;
    }
    cls->super_ = std::move(base);
    cls->self_ = cls;
    return cls;
}

ClassObject NodeClass::make() const {
    ClassObject object;
    object.cls = self_.lock();
    if (ctype_ == Kind::Node) {
        object.node = create_();
        // Fields are copied before the constructor runs, so it can read and override them.
        object.fields = utils::tableClone(fields);
    }
    ctor(object);
    return object;
}

bool isclass(const ClassObject& a, const NodeClass* b) {
    // Compares names only: an object of a derived class with another name does not match its base.
    return b && a.cls && a.cls->cname() == b->cname();
}

std::shared_ptr<Action> schedule(Node& node, std::function<void()> callback, double delay) {
    // The wait comes first: with a delay of 2 the calls fall at about 2, 4 and 6 seconds. The
    // returned action lets the caller stop it.
    auto action = act::forever(act::sequence(act::delay(delay), act::call(std::move(callback))));
    node.runAction(action);
    return action;
}

std::shared_ptr<Action> performWithDelay(Node& node, std::function<void()> callback, double delay) {
    auto action = act::sequence(act::delay(delay), act::call(std::move(callback)));
    node.runAction(action);
    return action;
}

} // namespace dl
