#pragma once
// A scroll view that lays its items out in a row or column, in order, with a gap between them: a vertical
// list from the top down, each item centred across; a horizontal list from the left. The inner area grows to
// hold them, and never shrinks below the view. Items keep their own size and scale.
#include "engine/widget/ScrollView.h"

#include <vector>

namespace dl {

class ListView : public ScrollView {
public:
    static std::shared_ptr<ListView> create(Size view, Direction direction = Direction::Vertical,
                                            float gap = 0);
    ListView() = default;

    float gap() const { return gap_; }
    void setGap(float gap);
    void pushBackItem(std::shared_ptr<Node> item);
    void insertItem(std::shared_ptr<Node> item, std::size_t index);
    void removeItem(std::size_t index);
    void removeAllItems();
    /// The items in order.
    const std::vector<std::shared_ptr<Node>>& items() const { return items_; }
    std::shared_ptr<Node> item(std::size_t index) const;
    /// Lays the items out again (after one of them changed size).
    void refreshView();

    void setContentSize(Size s) override;
    std::shared_ptr<Node> clone() const override;

private:
    std::vector<std::shared_ptr<Node>> items_;
    float gap_ = 0;
};

} // namespace dl
