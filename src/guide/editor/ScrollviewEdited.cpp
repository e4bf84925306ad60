/*
 * Keeps the steps in steps_ and, once attached, one StepPageView for each in pageViews_, so
 * curStep_ - 1 indexes the same step in both. Inserting, deleting and scrolling also work before
 * attach; engine_ tells them whether there are views to keep in line. Edits, page changes and
 * finished drags end in sendData, which reports the current page through onPage. For a preview the
 * pages are flattened into one StepScript, which goes both to the overlay and to the text printer.
 */
#include "guide/editor/ScrollviewEdited.h"

#include "data/WindowTable.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"
#include "guide/DlgNewGuide.h"
#include "guide/editor/StepPageView.h"
#include "platform/Log.h"
#include "ui/GameUIManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace dl {

namespace {

constexpr float kSwipe = 80;
// Serves as both the spacing of pages and the slide distance: page 3 stands at x 2272 and the
// container slides to -2272 to show it.
constexpr float kPageWidth = 1136;
constexpr double kSlide = 0.2;

std::string number(double v) {
    return fmt::format("{}", v);
}

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// Each point ends in a comma, so (1,2) and (3,4) give points={{x=1,y=2},{x=3,y=4},}, and no points
// give points={}.
std::string points(const GuideElement& e) {
    std::string out = "points={";
    for (Vec2 p : e.points)
        out += fmt::format("{{x={},y={}}},", number(p.x), number(p.y));
    return out + "}";
}

// Chooses the printed fields by gtype, writing unset numbers as 0 and unset flags as false. A mask
// on step 2 without points becomes {step=2,gtype="mask",points={},},. A kind not named here gets
// just its time.
std::string line(const GuideElement& e) {
    std::vector<std::string> f = {"step=" + number(e.step), "gtype=" + quoted(e.gtype)};
    auto add = [&](const char* key, const std::optional<double>& v) {
        f.push_back(std::string(key) + "=" + number(v.value_or(0)));
    };
    auto flag = [&](const char* key, const std::optional<bool>& v) {
        f.push_back(std::string(key) + "=" + (v.value_or(false) ? "true" : "false"));
    };
    auto anchor = [&] {
        const Vec2 a = e.anchorPoint.value_or(Vec2{0, 0});
        f.push_back(fmt::format("anchorPoint={{x={},y={}}}", number(a.x), number(a.y)));
    };
    // Governs the comma before the closing brace; the one after the brace is always written.
    bool trailing = true;
    if (e.gtype == "pic1" || e.gtype == "pic2" || e.gtype == "anim") {
        f.push_back("filePath=" + quoted(e.filePath));
        if (e.gtype == "anim") {
            f.push_back("createName=" + quoted(e.createName));
            f.push_back("actionName=" + quoted(e.actionName));
        }
        f.push_back(points(e));
        add("repeatTimes", e.repeatTimes);
        add("speed", e.speed);
        add("rotation", e.rotation);
        anchor();
    } else if (e.gtype == "text") {
        f.push_back("filePath=" + quoted(e.filePath));
        f.push_back("fontFile=" + quoted(e.fontFile));
        f.push_back(points(e));
        // The developer pastes the real text into the printed record.
        f.push_back("text=" + quoted("对话文本粘贴在此"));
        add("repeatTimes", e.repeatTimes);
        add("speed", e.speed);
        trailing = false;
    } else if (e.gtype == "mask") {
        f.push_back(points(e));
    } else {
        trailing = false;
        if (e.gtype == "auto") {
            flag("autoNext", e.autoNext);
            flag("clickJump", e.clickJump);
            add("time", e.time);
        } else if (e.gtype == "save") {
            flag("isSave", e.isSave);
        } else {
            add("time", e.time);
        }
    }
    return "\t\t{" + fmt::format("{}", fmt::join(f, ",")) + (trailing ? "," : "") + "},\n";
}

} // namespace

ScrollviewEdited::ScrollviewEdited(const StepScript* script) {
    // At least one page is made even for a script with no steps, because page() and the touch
    // handlers index the current page.
    const int pages = script ? std::max(1, script->totalSteps) : 1;
    for (int n = 1; n <= pages; ++n) {
        steps_.emplace_back(n);
        if (script)
            steps_.back().loadData(*script);
    }
}

ScrollviewEdited::~ScrollviewEdited() {
    if (view_)
        view_->removeFromParent();
}

void ScrollviewEdited::attach(Engine& engine, const std::shared_ptr<Node>& parent, int z) {
    engine_ = &engine;
    view_ = Node::create();
    view_->setContentSize({kPageWidth, 640});
    container_ = Node::create();
    view_->addChild(container_);
    parent->addChild(view_, z);
    listener_ = std::make_shared<TouchListener>();
    listener_->swallow = true;
    listener_->onBegan = [this](const Touch& t) {
        if (!shown())
            return false;
        StepPageView& page = *pageViews_.at(static_cast<std::size_t>(curStep_) - 1);
        // The touch is converted to the page's own coordinates, which takes out the container's
        // scroll offset. Whether the page takes it decides between dragging and swiping for the
        // whole touch.
        canMove_ = !page.touchBegan(page.view()->toLocal(t.location));
        return true;
    };
    listener_->onMoved = [this](const Touch& t) {
        if (canMove_)
            container_->setPosition(container_->position().x + t.delta().x, 0);
        pageViews_.at(static_cast<std::size_t>(curStep_) - 1)->touchMoved(t.delta());
    };
    listener_->onEnded = [this](const Touch& t) {
        // Saved before the reset, as the branch below still needs to know which kind of touch this
        // was.
        const bool swipe = canMove_;
        canMove_ = true;
        pageViews_.at(static_cast<std::size_t>(curStep_) - 1)->touchEnded();
        if (swipe)
            adjustScrollView(t.location.x - t.start.x);
        else
            sendData();
    };
    listener_->onCancelled = [this](const Touch&) {
        canMove_ = true;
        slideTo(curStep_);
    };
    engine.touches().add(listener_, view_);
    // Needs engine_ and container_ set, and must come before scrollToStep, which reaches into
    // pageViews_.
    layoutPages();
    scrollToStep(curStep_);
}

void ScrollviewEdited::show() {
    if (view_)
        view_->setVisible(true);
}

void ScrollviewEdited::onhide() {
    if (view_)
        view_->setVisible(false);
}

bool ScrollviewEdited::shown() const {
    return view_ && view_->visible();
}

// Does nothing until attached. Must run after any change to the number of steps and before code
// that indexes pageViews_.
void ScrollviewEdited::layoutPages() {
    if (!engine_)
        return;
    container_->removeAllChildren();
    pageViews_.clear();
    for (int n = 1; n <= maxStep(); ++n) {
        auto page = std::make_unique<StepPageView>(*engine_, steps_[static_cast<std::size_t>(n) - 1]);
        page->view()->setPosition(kPageWidth * static_cast<float>(n - 1), 0);
        page->onSelect = [this](const std::string& kind) {
            if (onSelect)
                onSelect(kind);
        };
        page->showLines(n == curStep_);
        container_->addChild(page->view());
        pageViews_.push_back(std::move(page));
    }
}

void ScrollviewEdited::slideTo(int page) {
    if (!container_)
        return;
    // Stops a slide still running, so that two moves don't pull the container to different places.
    container_->stopAllActions();
    container_->runAction(act::moveTo(kSlide, {-kPageWidth * static_cast<float>(page - 1), 0}));
}

void ScrollviewEdited::edit(const std::function<void(StepEdited&)>& change) {
    change(page());
    if (engine_)
        pageViews_.at(static_cast<std::size_t>(curStep_) - 1)->rebuild();
    sendData();
}

void ScrollviewEdited::sendData() {
    if (onPage)
        onPage(curStep_, page().getData());
}

// Leaves the current page as it is and reports nothing.
void ScrollviewEdited::pushStep() {
    steps_.emplace_back(maxStep() + 1);
    layoutPages();
}

// The new page takes number n and the old page n moves up: with three pages, insertStep(2)
// renumbers the later two to 3 and 4. Appending is refused here; pushStep does that.
void ScrollviewEdited::insertStep(int n) {
    if (n < 1 || n > maxStep())
        return;
    logDebug("在指定序号 {} 插入一步 ", n);
    steps_.insert(steps_.begin() + (n - 1), StepEdited(n));
    for (int k = n + 1; k <= maxStep(); ++k)
        steps_[static_cast<std::size_t>(k) - 1].setCurStep(k);
    layoutPages();
    scrollToStep(n);
}

// The last remaining page can't be deleted. curStep_ keeps its number, so deleting the current
// page shows the one that followed it, or the new last page if there was none.
void ScrollviewEdited::deleteStep(int n) {
    if (n < 1 || n > maxStep() || maxStep() == 1)
        return;
    steps_.erase(steps_.begin() + (n - 1));
    for (int k = n; k <= maxStep(); ++k)
        steps_[static_cast<std::size_t>(k) - 1].setCurStep(k);
    layoutPages();
    scrollToStep(curStep_);
}

void ScrollviewEdited::scrollToStep(int n) {
    // After the last page is deleted while current, curStep_ is one past the end until the clamp
    // below, so there is no old page to take the lines from.
    if (engine_ && curStep_ <= maxStep())
        pageViews_.at(static_cast<std::size_t>(curStep_) - 1)->showLines(false);
    curStep_ = std::clamp(n, 1, maxStep());
    if (engine_)
        pageViews_.at(static_cast<std::size_t>(curStep_) - 1)->showLines(true);
    slideTo(curStep_);
    sendData();
}

// Exactly 80 px still slides back. Past either end, the clamp in scrollToStep keeps the same page,
// which then slides back into place.
void ScrollviewEdited::adjustScrollView(float dx) {
    if (dx > kSwipe)
        scrollToStep(curStep_ - 1);
    else if (dx < -kSwipe)
        scrollToStep(curStep_ + 1);
    else
        slideTo(curStep_);
}

StepScript ScrollviewEdited::createData(std::int64_t now) const {
    StepScript s;
    s.id = static_cast<int>(now % 10000);
    // Counts pages, so a page without elements adds to the total though it adds nothing to steps.
    s.totalSteps = maxStep();
    for (const StepEdited& page : steps_)
        for (GuideElement& e : page.getData())
            s.steps.push_back(std::move(e));
    return s;
}

std::string ScrollviewEdited::runPreview(GameUIManager& windows, std::int64_t now) {
    // Kept in a member because the overlay is given a pointer to it, which a local would leave
    // dangling after return.
    previewed_ = createData(now);
    if (!windows.find_window(WindowId::GuideOverlay))
        windows.create_window(WindowId::GuideOverlay);
    windows.show_window(WindowId::GuideOverlay, static_cast<const StepScript*>(&previewed_));
    if (auto* overlay = dynamic_cast<DlgNewGuide*>(windows.find_window(WindowId::GuideOverlay))) {
        overlay->setPreview(true);
        overlay->resetStep();
        overlay->loadData(1);
    }
    const std::string record = outputTable(previewed_);
    logInfo("[新手] {}", record);
    // Hiding the strip also makes its touch handler refuse touches during the preview.
    onhide();
    return record;
}

std::string ScrollviewEdited::outputTable(const StepScript& script) {
    std::string out = std::string(66, '*') + "\n\n";
    out += "guideUIConfig{\n";
    out += fmt::format("\tid = {},\n\ttotalSteps = {},\n\tsteps={{\n", script.id, script.totalSteps);
    int last = 1;
    for (const GuideElement& e : script.steps) {
        // Puts a blank line between steps: elements of steps 1, 1 and 3 get one, before the third.
        if (e.step != last)
            out += "\n";
        last = e.step;
        out += line(e);
    }
    return out + "\t},\n}";
}

} // namespace dl
