/*
 * Gives each list item a percent and feeds the view's scrolling and touches back into the list.
 * Both sets of callbacks hold the list weakly, so the view and the dispatcher do not keep it
 * alive.
 */
#include "extras/widgets/ScrollPageView.h"

#include "engine/Engine.h"
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace dl {

std::shared_ptr<TQScrollPageView> TQScrollPageView::Create(std::shared_ptr<ScrollView> view, const Node& item,
                                                           double n) {
    auto list = std::make_shared<TQScrollPageView>();
    list->layOut(std::move(view), item, n);
    // The steps run 0, 18.26, 36.52 and so on; the seventh item would get 109.56 and is held at
    // 100.
    for (std::size_t i = 0; i < list->getlistNode().size(); ++i)
        list->itemPercent_.push_back(std::min(100.0, static_cast<double>(i) * kPageStep));
    return list;
}

void TQScrollPageView::Updata(Engine& engine) {
    std::weak_ptr<TQScrollView> weak = weak_from_this();
    view().onScroll = [weak](ScrollView& v, ScrollView::Event event) {
        auto self = std::static_pointer_cast<TQScrollPageView>(weak.lock());
        if (!self || event != ScrollView::Event::Scrolling)
            return;
        const double range = self->scrollRange();
        // The inner position runs from -range to 0: with a range of 400, y = -400 gives 0, -100
        // gives 75 and 0 gives 100.
        self->setPercent(range > 0 ? (range + v.innerPosition().y) / range * 100 : 0);
    };
    listener_ = std::make_shared<TouchListener>();
    std::weak_ptr<TQScrollView> self = weak_from_this();
    auto set = [self](bool on) {
        if (auto s = std::static_pointer_cast<TQScrollPageView>(self.lock()))
            s->brun_ = on;
    };
    listener_->onBegan = [set](const Touch&) {
        set(false);
        return true;
    };
    listener_->onMoved = [set](const Touch&) { set(true); };
    engine.touches().add(listener_, view_);
}

} // namespace dl
