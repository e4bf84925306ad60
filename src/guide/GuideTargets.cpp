#include "guide/GuideTargets.h"

#include "data/WindowTable.h"
#include "engine/widget/Widget.h"
#include "guide/GuideTables.h"
#include "ui/Dlgbase.h"
#include "ui/GameUIManager.h"

#include <algorithm>

namespace dl {

namespace {

/// Windows that lie over the game without covering it for this purpose.
bool ignoredCover(int id) {
    return id == WindowId::GuideOverlay || id == WindowId::GuideEditor;
}

/// Where a window's view stands in the drawing order of the layer it lies in.
std::ptrdiff_t drawPlace(const Node& view) {
    const auto& siblings = view.parent()->children();
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &view; });
    return it - siblings.begin();
}

} // namespace

bool targetWindowOpen(const GameUIManager& windows, const GuideTarget& target) {
    const Dlgbase* window = windows.find_window(target.window);
    if (!window || !window->isBeShowing() || !window->view() || !window->view()->parent())
        return false;
    // Covered: another window on show is drawn above it (the order of showing is not the order of drawing).
    const Node& view = *window->view();
    const std::ptrdiff_t place = drawPlace(view);
    return std::none_of(windows.shownStack().begin(), windows.shownStack().end(), [&](int id) {
        if (id == target.window || ignoredCover(id))
            return false;
        const Dlgbase* other = windows.find_window(id);
        const Node* over = other ? other->view() : nullptr;
        return over && over->parent() == view.parent() && over->visible() && drawPlace(*over) > place;
    });
}

namespace {

bool pressable(const GameUIManager& windows, const GuideTarget& target) {
    if (!targetWindowOpen(windows, target))
        return false;
    const Dlgbase* window = windows.find_window(target.window);
    const std::shared_ptr<Node> widget = window->seekNode(target.widget, window->view());
    if (!widget || !widget->visibleInTree())
        return false;
    auto* w = dynamic_cast<const Widget*>(widget.get());
    return !w || w->enabled();
}

} // namespace

const GuideTarget* reachableTarget(const GameUIManager& windows, const GuideTarget& target) {
    for (const GuideTarget* t = &target; t; t = t->orElse.get())
        if (pressable(windows, *t))
            return t;
    return nullptr;
}

bool guideTargetReachable(const GameUIManager& windows, const GuideTarget& target) {
    return reachableTarget(windows, target) != nullptr;
}

} // namespace dl
