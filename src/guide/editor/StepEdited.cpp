/*
 * Keeps the elements of one guide step in a map keyed by kind and edits them there, so a second
 * element of a kind replaces the first. Elements enter through loadData() or as the defaults
 * makeObj() writes. Edits to a kind that is absent change nothing, except that the auto, save and
 * hide setters first create theirs. The map holds values unrounded; getData() rounds copies on the
 * way out.
 */
#include "guide/editor/StepEdited.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace dl {

namespace {

const char* const kFolder = "CUI/NewUI/Guide/";
const char* const kGuideFont = "CUI/fonts/FZZDH_25.fnt";
// Serves both as the list of accepted kinds and as the output order of getData(). The map would
// hand elements out alphabetically, so reordering this list changes the order of the result.
const std::vector<std::string> kPlaced = {"pic1", "pic2", "text", "mask", "anim", "auto", "save", "hide"};

bool placed(const std::string& kind) {
    return std::find(kPlaced.begin(), kPlaced.end(), kind) != kPlaced.end();
}

// Fields a branch does not set keep GuideElement's own defaults. Of the kinds here, pictures and
// "anim" get an anchor, and setAnchor() works on no element that lacks one.
GuideElement defaultElement(const std::string& kind, int step) {
    GuideElement e;
    e.step = step;
    e.gtype = kind;
    auto picture = [&](const std::string& file) {
        e.filePath = kFolder + file;
        e.points = {StepEdited::kNewPoint};
        e.repeatTimes = 0;
        e.speed = 150;
        e.rotation = 0;
        e.anchorPoint = Vec2{0, 0};
    };
    if (kind == "pic1")
        picture("guide_renwu_gang.png");
    else if (kind == "pic2")
        picture("shou.png");
    else if (kind == "text") {
        e.filePath = std::string(kFolder) + "guide_kuang.png";
        e.fontFile = kGuideFont;
        e.text = "对话文本粘贴在此";
        e.points = {StepEdited::kNewPoint};
        e.repeatTimes = 1;
        e.speed = 150;
    } else if (kind == "mask")
        e.points = {StepEdited::kNewPoint};
    else if (kind == "anim") {
        e.filePath = "CUI/Armature/js_cjtx.ExportJson";
        e.createName = "js_cjtx";
        e.actionName = "an_n";
        e.points = {StepEdited::kNewPoint};
        e.repeatTimes = 1;
        e.speed = 150;
        e.rotation = 0;
        e.anchorPoint = Vec2{0, 0};
    } else if (kind == "auto") {
        e.autoNext = true;
        e.clickJump = false;
        e.time = 0;
    } else if (kind == "save")
        e.isSave = true;
    else if (kind == "hide")
        e.time = 0;
    return e;
}

} // namespace

StepEdited::StepEdited(int step) : curStep_(step) {
    makeObj("save");
    makeObj("auto");
}

// Adds to what the page already holds and does not clear it: the "save" and "auto" from the
// constructor survive when the step has none of its own. If a step lists a kind twice, the later
// entry wins.
void StepEdited::loadData(const StepScript& script) {
    for (const GuideElement& e : script.steps)
        if (e.step == curStep_ && placed(e.gtype))
            data_[e.gtype] = e;
}

// An element already there is overwritten, and its edits are lost with it. An unknown kind is
// ignored.
void StepEdited::makeObj(const std::string& kind) {
    if (placed(kind))
        data_[kind] = defaultElement(kind, curStep_);
}

void StepEdited::removeObj(const std::string& kind) {
    // These three hold settings of the step and not something drawn, so they stay once made; they
    // are switched through their setters instead.
    if (kind != "auto" && kind != "save" && kind != "hide")
        data_.erase(kind);
}

GuideElement* StepEdited::find(const std::string& kind) {
    auto it = data_.find(kind);
    if (it == data_.end()) {
        logDebug("[新手] StepEdited: 对象数据不存在 {}", kind);
        return nullptr;
    }
    return &it->second;
}

void StepEdited::addPoint(const std::string& kind, Vec2 at) {
    if (auto* e = find(kind))
        e->points.push_back(at);
}

// Even the last point may go. The element then remains with an empty list, so readers have to
// check before taking its first point.
void StepEdited::subPoint(const std::string& kind) {
    if (auto* e = find(kind); e && !e->points.empty())
        e->points.pop_back();
}

void StepEdited::movePoint(const std::string& kind, std::size_t index, Vec2 at) {
    // A stale index is ignored. The point is held to the 1136 by 640 page: {1200, -5} is stored as
    // {1136, 0}. addPoint() does no such clamping.
    if (auto* e = find(kind); e && index < e->points.size())
        e->points[index] = {std::clamp(at.x, 0.0f, 1136.0f), std::clamp(at.y, 0.0f, 640.0f)};
}

void StepEdited::changeTexture(const std::string& kind, const std::string& image) {
    GuideElement* e = find(kind);
    if (!e || kind == "mask" || kind == "anim")
        return;
    // The reset drops the box's points, wording and speed. It has to come before the image is
    // assigned below, because the default element brings its own frame picture.
    if (kind == "text") {
        *e = defaultElement("text", curStep_);
        e->text = "对话文本";
        e->anchorPoint = Vec2{0, 0};
    }
    e->filePath = image;
}

void StepEdited::changeArmature(const std::string& file, const std::string& armature,
                                const std::string& movement) {
    if (GuideElement* e = find("anim")) {
        e->filePath = file;
        e->createName = armature;
        e->actionName = movement;
    }
}

void StepEdited::setAnchor(const std::string& kind, Vec2 anchor) {
    if (auto* e = find(kind); e && e->anchorPoint)
        e->anchorPoint = anchor;
}

// Same lookup as find() but without the log line, since callers such as the page view ask for
// kinds that may well be absent.
const GuideElement* StepEdited::element(const std::string& kind) const {
    auto it = data_.find(kind);
    return it == data_.end() ? nullptr : &it->second;
}

void StepEdited::setSpeed(const std::string& kind, double v) {
    if (auto* e = find(kind))
        e->speed = v;
}

void StepEdited::setRepTimes(const std::string& kind, double v) {
    if (auto* e = find(kind))
        e->repeatTimes = v;
}

void StepEdited::setRotation(const std::string& kind, double degrees) {
    if (kind != "pic1" && kind != "pic2" && kind != "anim")
        return;
    if (auto* e = find(kind))
        e->rotation = degrees;
}

void StepEdited::setAutoTime(double t) {
    if (!has("auto"))
        makeObj("auto");
    // The element must exist by now: indexing a missing key would insert a blank one with neither
    // kind nor step set. The three setters below follow the same pattern.
    data_["auto"].time = t;
}

void StepEdited::setClickJump(bool on) {
    if (!has("auto"))
        makeObj("auto");
    data_["auto"].clickJump = on;
}

void StepEdited::setSaveStep(bool on) {
    if (!has("save"))
        makeObj("save");
    data_["save"].isSave = on;
}

void StepEdited::setHideTime(double t) {
    if (!has("hide"))
        makeObj("hide");
    data_["hide"].time = t;
}

void StepEdited::setCurStep(int step) {
    curStep_ = step;
    // Each element carries its own step number, which getData() passes on unchanged, so all have
    // to follow the page.
    for (auto& [kind, e] : data_)
        e.step = step;
}

std::vector<GuideElement> StepEdited::getData() const {
    std::vector<GuideElement> out;
    for (const std::string& kind : kPlaced) {
        auto it = data_.find(kind);
        if (it == data_.end())
            continue;
        // Rounding works on a copy, so repeated exports do not wear down the fractions kept for
        // further dragging.
        GuideElement e = it->second;
        for (Vec2& p : e.points)
            p = {std::floor(p.x), std::floor(p.y)};
        // Floors to hundredths, downwards for negatives too: 0.256 becomes 0.25 and -0.125 becomes
        // -0.13.
        if (e.anchorPoint)
            e.anchorPoint =
                Vec2{std::floor(e.anchorPoint->x * 100) / 100, std::floor(e.anchorPoint->y * 100) / 100};
        out.push_back(std::move(e));
    }
    return out;
}

} // namespace dl
