/*
 * Keeps an ordered list of items beside the children of the scroll view's inner node and positions
 * them in a row or column. Changes to items, gap or view size all end in refreshView, which sizes
 * the inner area and places every item again.
 */
#include "engine/widget/ListView.h"

#include <algorithm>

namespace dl {

std::shared_ptr<ListView> ListView::create(Size view, Direction direction, float gap) {
    auto list = std::make_shared<ListView>();
    list->setDirection(direction);
    list->gap_ = gap;
    list->setContentSize(view);
    return list;
}

void ListView::setGap(float gap) {
    gap_ = gap;
    refreshView();
}

void ListView::pushBackItem(std::shared_ptr<Node> item) {
    insertItem(std::move(item), items_.size());
}

void ListView::insertItem(std::shared_ptr<Node> item, std::size_t index) {
    // An index past the end appends: 99 in a list of three becomes 3.
    index = std::min(index, items_.size());
    inner()->addChild(item);
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    refreshView();
}

void ListView::removeItem(std::size_t index) {
    if (index >= items_.size()) {
        return;
    }
    // This copy keeps the item alive after its entry is erased, so it can still be detached.
    auto item = items_[index];
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    item->removeFromParent();
    refreshView();
}

void ListView::removeAllItems() {
    for (auto& item : items_) {
        item->removeFromParent();
    }
    items_.clear();
    refreshView();
}

std::shared_ptr<Node> ListView::item(std::size_t index) const {
    return index < items_.size() ? items_[index] : nullptr;
}

void ListView::setContentSize(Size s) {
    // The base must store the new size first, because refreshView reads it back.
    ScrollView::setContentSize(s);
    refreshView();
}

void ListView::refreshView() {
    // Items removed from outside (removeFromParent on an item) leave the list.
    std::erase_if(items_,
                  [this](const std::shared_ptr<Node>& item) { return item->parent() != inner().get(); });
    const bool vertical = direction() != Direction::Horizontal;
    auto extent = [](const Node& item) {
        const Size s = item.contentSize();
        return Size{s.width * std::abs(item.scaleX()), s.height * std::abs(item.scaleY())};
    };
    float total = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Size e = extent(*items_[i]);
        // The gap counts only between items: heights 30 and 40 with a gap of 10 total 80.
        total += (vertical ? e.height : e.width) + (i > 0 ? gap_ : 0);
    }
    const Size view = contentSize();
    setInnerSize(vertical ? Size{view.width, total} : Size{total, view.height});
    const Size inner = innerSize();
    // y grows upwards, so a column starts at the top edge. The actual inner height is used because
    // it may exceed the total, and short lists then still hang from the top. With 80, the items
    // above get their bottoms at 50 and 0.
    float along = vertical ? inner.height : 0;
    for (auto& item : items_) {
        const Size e = extent(*item);
        const Vec2 anchor = item->anchor();
        if (vertical) {
            along -= e.height;
            // The anchor is compensated for: a 20 wide item anchored at 0 in a width of 100 is put
            // at 40 and spans 40 to 60.
            item->setPosition(inner.width / 2 + (anchor.x - 0.5f) * e.width, along + anchor.y * e.height);
            along -= gap_;
        } else {
            item->setPosition(along + anchor.x * e.width, inner.height / 2 + (anchor.y - 0.5f) * e.height);
            along += e.width + gap_;
        }
    }
}

std::shared_ptr<Node> ListView::clone() const {
    auto copy = std::make_shared<ListView>();
    copyScrollInto(*copy);
    copy->gap_ = gap_;
    // Items are matched by their index among the inner children, which relies on copyScrollInto
    // cloning those in the same order.
    const auto& mine = inner()->children();
    for (const auto& item : items_) {
        auto found = std::find(mine.begin(), mine.end(), item);
        if (found != mine.end()) {
            copy->items_.push_back(copy->inner()->children()[static_cast<std::size_t>(found - mine.begin())]);
        }
    }
    // Comes last because it lays out the copied items.
    copy->setContentSize(contentSize());
    return copy;
}

} // namespace dl
