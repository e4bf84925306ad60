#pragma once
// A vertical list that reads its scroll position back as it scrolls and knows a page percent for each item.
// Nothing in the game uses it.
#include "ui/TQScrollView.h"

namespace dl {

class Engine;

class TQScrollPageView final : public TQScrollViewVERTICAL {
public:
    static constexpr double kPageStep = 18.26;

    static std::shared_ptr<TQScrollPageView> Create(std::shared_ptr<ScrollView> view, const Node& item,
                                                    double n);
    /// Follows the view: while it scrolls the stored percent is where it is (0 when nothing scrolls); a
    /// finger that moves on the view sets `brun`.
    void Updata(Engine& engine);
    bool brun() const { return brun_; }
    int PageIdx() const { return pageIdx_; }
    /// The percent of item i (from 1).
    double itemPercent(int i) const { return itemPercent_.at(static_cast<std::size_t>(i - 1)); }

private:
    bool brun_ = false;
    int pageIdx_ = 1;
    std::vector<double> itemPercent_;
    std::shared_ptr<TouchListener> listener_;
};

} // namespace dl
