#pragma once
// Lists of cloned rows in a layout's scroll view. TQScrollView fills the view with n clones of a template;
// TQScrollViewVERTICAL stacks them from the top without gaps, keeps the view at its stored percent while
// `bplay` is set, and snaps to whole items after a drag. MouseGame lays a touch layer over a node that hears
// every touch without taking it from anything else.
#include "engine/widget/ScrollView.h"

#include <functional>
#include <memory>
#include <vector>

namespace dl {

class TQScrollView : public std::enable_shared_from_this<TQScrollView> {
public:
    using TouchFn = std::function<void(float x, float y)>;

    virtual ~TQScrollView() = default;
    /// Adopts `view` (a new empty one when null) and adds floor-less clones of `item` while i <= n.
    static std::shared_ptr<TQScrollView> Create(std::shared_ptr<ScrollView> view, const Node& item, double n);

    ScrollView& view() const { return *view_; }
    const std::vector<std::shared_ptr<Node>>& getlistNode() const { return listNode_; }
    std::string_view getDirection() const { return direction_; }
    /// `y` as a percent of the scrollable height, clamped to 0..100; 0 when nothing scrolls.
    double getHeightPercent(double y) const;
    void setPercent(double p) { percent_ = p; }
    double getPercent() const { return percent_; }

    /// A layer on `node` (draw order 50) whose callbacks get every touch's place, swallowing none.
    static std::shared_ptr<Node> MouseGame(Node& node, TouchFn began, TouchFn moved, TouchFn ended);

protected:
    void fill(std::shared_ptr<ScrollView> view, const Node& item, double n);

    std::shared_ptr<ScrollView> view_;
    float width_ = 0, height_ = 0;
    std::vector<std::shared_ptr<Node>> listNode_;
    std::string direction_;
    double percent_ = 0;
};

class TQScrollViewVERTICAL : public TQScrollView {
public:
    static std::shared_ptr<TQScrollViewVERTICAL> Create(std::shared_ptr<ScrollView> view, const Node& item,
                                                        double n);
    static constexpr double kSnapSeconds = 0.5;

    /// With two items or more, scrolls to the stored percent in half a second.
    void scrollToPercentVerticales();
    /// How far the list is scrolled down from its top: 0 at the top, the scrollable height at the bottom.
    double getY() const;
    void setbplay(bool on) { bplay_ = on; }
    bool bplay() const { return bplay_; }
    /// Snaps to a whole item after a drag; `backward` when the finger moved toward the top of the list. A
    /// release exactly on the threshold stays with the item the drag did not pass.
    void Move(bool backward);
    /// Holds the view at the stored percent while `bplay` is set.
    void listViewEvent();
    /// The scrollable height, fixed when the list is made.
    double scrollRange() const { return size_; }

protected:
    void layOut(std::shared_ptr<ScrollView> view, const Node& item, double n);

private:
    double size_ = 0;
    bool bplay_ = false;
};

} // namespace dl
