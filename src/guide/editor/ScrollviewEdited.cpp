#include "guide/editor/ScrollviewEdited.h"

#include "data/WindowTable.h"
#include "guide/DlgNewGuide.h"
#include "platform/Log.h"
#include "ui/GameUIManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace dl {

namespace {

constexpr float kSwipe = 80;

std::string number(double v) {
    return fmt::format("{}", v);
}

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

std::string points(const GuideElement& e) {
    std::string out = "points={";
    for (Vec2 p : e.points)
        out += fmt::format("{{x={},y={}}},", number(p.x), number(p.y));
    return out + "}";
}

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
    const int pages = script ? std::max(1, script->totalSteps) : 1;
    for (int n = 1; n <= pages; ++n) {
        steps_.emplace_back(n);
        if (script)
            steps_.back().loadData(*script);
    }
}

void ScrollviewEdited::pushStep() {
    steps_.emplace_back(maxStep() + 1);
}

void ScrollviewEdited::insertStep(int n) {
    if (n < 1 || n > maxStep())
        return;
    logDebug("在指定序号 {} 插入一步 ", n);
    steps_.insert(steps_.begin() + (n - 1), StepEdited(n));
    for (int k = n + 1; k <= maxStep(); ++k)
        steps_[static_cast<std::size_t>(k) - 1].setCurStep(k);
    scrollToStep(n);
}

void ScrollviewEdited::deleteStep(int n) {
    if (n < 1 || n > maxStep() || maxStep() == 1)
        return;
    steps_.erase(steps_.begin() + (n - 1));
    for (int k = n; k <= maxStep(); ++k)
        steps_[static_cast<std::size_t>(k) - 1].setCurStep(k);
    scrollToStep(curStep_);
}

void ScrollviewEdited::scrollToStep(int n) {
    curStep_ = std::clamp(n, 1, maxStep());
}

void ScrollviewEdited::adjustScrollView(float dx) {
    if (dx > kSwipe)
        scrollToStep(curStep_ - 1);
    else if (dx < -kSwipe)
        scrollToStep(curStep_ + 1);
}

StepScript ScrollviewEdited::createData(std::int64_t now) const {
    StepScript s;
    s.id = static_cast<int>(now % 10000);
    s.totalSteps = maxStep();
    for (const StepEdited& page : steps_)
        for (GuideElement& e : page.getData())
            s.steps.push_back(std::move(e));
    return s;
}

std::string ScrollviewEdited::runPreview(GameUIManager& windows, std::int64_t now) {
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
    return record;
}

std::string ScrollviewEdited::outputTable(const StepScript& script) {
    std::string out = std::string(66, '*') + "\n\n";
    out += "guideUIConfig{\n";
    out += fmt::format("\tid = {},\n\ttotalSteps = {},\n\tsteps={{\n", script.id, script.totalSteps);
    int last = 1;
    for (const GuideElement& e : script.steps) {
        if (e.step != last)
            out += "\n";
        last = e.step;
        out += line(e);
    }
    return out + "\t},\n}";
}

} // namespace dl
