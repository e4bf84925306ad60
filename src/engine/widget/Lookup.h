#pragma once
// Typed lookups of widgets in a tree: by name or tag, depth first below a node (so scoped to any parent), or
// among its direct children only. A node of another type, or none, gives null.
#include "engine/scene/Node.h"

#include <memory>
#include <string_view>

namespace dl {

template <typename T = Node> std::shared_ptr<T> findWidget(const Node& root, std::string_view name) {
    return std::dynamic_pointer_cast<T>(root.findByName(name));
}

template <typename T = Node> std::shared_ptr<T> findWidget(const Node& root, int tag) {
    return std::dynamic_pointer_cast<T>(root.findByTag(tag));
}

template <typename T = Node> std::shared_ptr<T> childWidget(const Node& parent, std::string_view name) {
    return std::dynamic_pointer_cast<T>(parent.childByName(name));
}

} // namespace dl
