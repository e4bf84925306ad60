#pragma once
// The guide editor's strip of pages, one a step: appends, inserts and deletes steps (renumbering the pages
// after them), builds a step script from all pages, previews it in the guide overlay and prints it as a
// record ready to paste into the step-script table. Once attached it stands on screen: a page a screen wide,
// swiped sideways, whose elements and points are dragged into place.
#include "guide/editor/StepEdited.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dl {

class Engine;
class GameUIManager;
class Node;
class StepPageView;
struct TouchListener;

class ScrollviewEdited {
public:
    /// One page, or one page for each step of `script`, filled from it.
    explicit ScrollviewEdited(const StepScript* script = nullptr);
    ~ScrollviewEdited();

    /// Puts the pages on screen under `parent`; they take touches while shown.
    void attach(Engine& engine, const std::shared_ptr<Node>& parent, int z);
    void show();
    void onhide();
    bool shown() const;
    /// Told the current page's step and elements (each time it changes), and the kind of a touched element.
    std::function<void(int step, const std::vector<GuideElement>& elements)> onPage;
    std::function<void(const std::string& kind)> onSelect;
    /// Changes the current page, redraws it and reports it.
    void edit(const std::function<void(StepEdited&)>& change);
    void sendData();

    void pushStep();
    void insertStep(int n);
    void deleteStep(int n);
    /// Makes page n current, clamped to the pages there are.
    void scrollToStep(int n);
    /// The swipe rule: more than 80 px right goes back a page, more than 80 px left on; otherwise the page
    /// slides back where it was.
    void adjustScrollView(float dx);

    int curStep() const { return curStep_; }
    int maxStep() const { return static_cast<int>(steps_.size()); }
    bool isFinalStep() const { return curStep_ == maxStep(); }
    /// The current page; the panel's changes go here.
    StepEdited& page() { return steps_.at(static_cast<std::size_t>(curStep_) - 1); }
    const StepEdited& page(int n) const { return steps_.at(static_cast<std::size_t>(n) - 1); }

    /// A script of all pages in order; its id is the clock's seconds modulo 10000.
    StepScript createData(std::int64_t now) const;
    /// Shows step 1 of the built script in the overlay without touching any lesson's progress, and prints it.
    std::string runPreview(GameUIManager& windows, std::int64_t now);
    static std::string outputTable(const StepScript& script);

private:
    /// Builds every page's view again: pages move in memory when one is added or removed.
    void layoutPages();
    void slideTo(int page);

    std::vector<StepEdited> steps_;
    int curStep_ = 1;
    StepScript previewed_;

    Engine* engine_ = nullptr;
    std::shared_ptr<Node> view_, container_;
    std::vector<std::unique_ptr<StepPageView>> pageViews_;
    std::shared_ptr<TouchListener> listener_;
    /// A touch the current page took drags its element, never the strip.
    bool canMove_ = true;
};

} // namespace dl
