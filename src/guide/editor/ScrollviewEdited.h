#pragma once
// The guide editor's strip of pages, one a step: appends, inserts and deletes steps (renumbering the pages
// after them), builds a step script from all pages, previews it in the guide overlay and prints it as a
// record ready to paste into the step-script table.
#include "guide/editor/StepEdited.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dl {

class GameUIManager;

class ScrollviewEdited {
public:
    /// One page, or one page for each step of `script`, filled from it.
    explicit ScrollviewEdited(const StepScript* script = nullptr);

    void pushStep();
    void insertStep(int n);
    void deleteStep(int n);
    /// Makes page n current, clamped to the pages there are.
    void scrollToStep(int n);
    /// The swipe rule: more than 80 px right goes back a page, more than 80 px left on.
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
    std::vector<StepEdited> steps_;
    int curStep_ = 1;
    StepScript previewed_;
};

} // namespace dl
