#pragma once
// The row of up to four reward nodes the stage reward and level-up pop-ups show: which props have a node,
// how a node is filled (icon fitted into it, amount, name) and where the shown nodes stand in their centred
// row.
#include "data/Types.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace dl {

class DataManager;
class Engine;
class Node;

class RewardRow {
public:
    static constexpr int kNodes = 4;

    /// The node children by name: icon, amount and (optional) name.
    struct Names {
        std::string icon, amount, name;
    };

    RewardRow(Engine& engine, const DataManager& data, Names names)
        : engine_(engine), data_(data), names_(names) {}

    /// Gold, diamonds, grenades, medkits and boosts have a node; other props are granted silently.
    static bool shown(int prop);
    /// The offsets along the row of `count` shown nodes; `wide` is the reward pop-up's spacing.
    static std::vector<float> offsets(int count, bool wide);

    /// The row stands where the layout puts the first node.
    void setNodes(std::array<std::shared_ptr<Node>, kNodes> nodes);
    /// Hides every node.
    void clear();
    /// Fills the first hidden node with `item` shown as `amount`; false when all four are taken.
    bool add(const PropItem& item, double amount);
    int count() const { return used_; }
    /// Places the shown nodes in a row centred on the layout's place of the first node.
    void place(bool wide);

private:
    Engine& engine_;
    const DataManager& data_;
    Names names_;
    std::array<std::shared_ptr<Node>, kNodes> nodes_{};
    int used_ = 0;
    float x_ = 0, y_ = 0;
};

} // namespace dl
