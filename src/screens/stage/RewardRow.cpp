/*
 * Fills up to four prepared nodes with rewards and lines them up. The order is setNodes, clear,
 * one add per reward, then place if the row should be centred; used_ counts the filled nodes and
 * ties these steps together.
 */
#include "screens/stage/RewardRow.h"

#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Lookup.h"
#include "engine/widget/WidgetValues.h"
#include "player/PropManager.h"
#include "screens/rewards/RewardItems.h"
#include "ui/Dlgbase.h"

#include <algorithm>

namespace dl {

bool RewardRow::shown(int prop) {
    return prop == Prop::Gold || prop == Prop::Diamonds || prop == Prop::Grenades || prop == Prop::Medkits ||
           prop == Prop::Boosts;
}

// Hand-set positions, not evenly computed ones: two narrow nodes stand at -54 and 51. Any count
// outside 1 to 4 yields an empty list.
std::vector<float> RewardRow::offsets(int count, bool wide) {
    switch (count) {
    case 1:
        return {0};
    case 2:
        return wide ? std::vector<float>{-54, 56} : std::vector<float>{-54, 51};
    case 3:
        return wide ? std::vector<float>{-110, 0, 110} : std::vector<float>{-105, 0, 105};
    case 4:
        return wide ? std::vector<float>{-165, -55, 55, 165} : std::vector<float>{-160, -54, 51, 162};
    default:
        return {};
    }
}

void RewardRow::setNodes(std::array<std::shared_ptr<Node>, kNodes> nodes) {
    nodes_ = nodes;
    // Reads the first node's position as the row's centre, so the nodes must still be at their
    // layout places; after place has moved them, the centre would shift.
    if (nodes_[0]) {
        x_ = nodes_[0]->position().x;
        y_ = nodes_[0]->position().y;
    }
}

void RewardRow::clear() {
    used_ = 0;
    for (const auto& node : nodes_)
        if (node)
            node->setVisible(false);
}

// A refusal, whether the row is full or the next node is null, leaves used_ unchanged. The label
// shows amount, while the picture is chosen with the item's own amount, so the two may differ.
bool RewardRow::add(const PropItem& item, double amount) {
    if (used_ >= kNodes || !nodes_[static_cast<size_t>(used_)])
        return false;
    const auto& node = nodes_[static_cast<size_t>(used_++)];
    const ProfileKeyRecord& key = data_.getPropConfig(item.prop);
    // The index only has meaning for props stored as lists; others use slot 0.
    const int slot = key.isList() ? item.index : 0;
    if (auto label = findWidget(*node, names_.amount))
        setWidgetText(*label, displayText(amount));
    if (!names_.name.empty())
        if (auto label = findWidget(*node, names_.name))
            setWidgetText(*label, key.displayName(slot));
    if (auto icon = findWidget<ImageView>(*node, names_.icon)) {
        icon->setScale(1);
        icon->setPicture(engine_.assets(), rewardItemPicture(data_, {item.prop, item.amount, slot}));
        // Large icons shrink to fit the node; small ones keep their size.
        const Size box = node->contentSize(), own = icon->contentSize();
        const float sx = own.width > box.width ? box.width / own.width : 1;
        const float sy = own.height > box.height ? box.height / own.height : 1;
        // One factor for both axes keeps the proportions: a 200 by 100 icon in a 100 by 100 node
        // gives 0.5 and 1, so it is drawn at 0.5.
        icon->setScale(std::min(sx, sy));
    }
    node->setVisible(true);
    return true;
}

// Runs after the last add, since the offsets depend on the final count. With x_ at 300, two narrow
// nodes go to 246 and 351.
void RewardRow::place(bool wide) {
    const auto at = offsets(used_, wide);
    for (int i = 0; i < used_; ++i)
        nodes_[static_cast<size_t>(i)]->setPosition({x_ + at[static_cast<size_t>(i)], y_});
}

} // namespace dl
