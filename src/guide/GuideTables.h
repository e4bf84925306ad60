#pragma once
// The guide's two tables: the module configurations (when a lesson may start and what each step does) and
// the step scripts the overlay plays (what stands on screen at each step). Both are read from the baked data
// folder; a malformed record throws naming the file and record.
#include "platform/Geometry.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dl {

/// One test of the saved profile: the value of key `propId` (slot `slot` of a list when above 0) `sign`
/// `value`.
struct GuideCondition {
    int propId = 0;
    int slot = 0;
    std::string sign;
    double value = 0;
};

/// "dlg" shows or hides a window on every step; "fun" calls a window's method at `stepid`; "eff" shows or
/// hides and destroys a window at `stepid`.
struct GuideAction {
    std::string type;
    int dlg = 0;
    std::string name;
    std::vector<std::string> para;
    int stepid = 1;
};

struct GuideConfig {
    int id = 0;
    int keyevent = 0;
    std::vector<GuideCondition> condition;
    std::vector<GuideAction> action;
};

/// module -> config id -> config.
using GuideConfigTable = std::map<int, std::map<int, GuideConfig>>;

/// A control a spotlight points at: a widget found by name in a window.
struct GuideTarget {
    int window = 0;
    std::string widget;
    /// When the control cannot be reached, finish the whole configuration rather than only dropping the
    /// spotlight (for a lesson that has nothing left to teach, such as upgrading a gun already at its top).
    bool finishWhenUnreachable = false;
    /// Another control the same hole serves (a lesson reached from two windows); either will do.
    std::shared_ptr<const GuideTarget> orElse;
};

struct GuideElement {
    int step = 0;
    std::string gtype;
    std::vector<Vec2> points;
    std::optional<double> repeatTimes, speed, rotation, scale, r, time;
    std::optional<Vec2> anchorPoint;
    std::string filePath, text, fontFile, createName, actionName, outName;
    std::optional<bool> autoNext, clickJump, isSave;
    std::optional<GuideTarget> target;
    /// anim2: the text shown when its movement completes, placed from the armature's point.
    std::shared_ptr<const GuideElement> followText;
};

struct StepScript {
    int id = 0;
    int totalSteps = 0;
    std::vector<GuideElement> steps;
};

using StepScriptTable = std::map<int, StepScript>;

GuideConfigTable readGuideConfigs(const std::filesystem::path& file);
StepScriptTable readStepScripts(const std::filesystem::path& file);
/// One script from JSON text (the editor's preview and tests).
StepScript parseStepScript(std::string_view json);

} // namespace dl
