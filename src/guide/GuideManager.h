#pragma once
// The new-player guide's engine. Windows report what the player just did with guideEvent(); the manager
// accepts an event only when it continues its module's current configuration, then shows the overlay with the
// module's step script or calls a window's method by name. Per-module progress {step, config id} lives in the
// profile, so a lesson resumes after a restart and is never replayed once finished.
#include "guide/GuideTables.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dl {

class GameUIManager;
class PropManager;
class Scheduler;

/// The seam through which the guide calls a window by name: windows register their methods here.
using GuideMethod = std::function<void(const std::vector<std::string>& para)>;

class GuideManager {
public:
    static constexpr int kOverlay = 28;
    static constexpr int kFinished = -1;
    static constexpr double kFromGuideReset = 5;

    GuideManager(PropManager& props, Scheduler& scheduler, GuideConfigTable configs, StepScriptTable scripts);
    /// Window lookups for "dlg" and "fun" actions; none in tests that drive the manager alone.
    void setWindows(GameUIManager* windows) { windows_ = windows; }
    void registerMethod(int window, std::string name, GuideMethod method);

    /// The entry for game windows: module, config id, step, and whether the event came from a guide step.
    void guideEvent(int module, std::optional<int> id = {}, std::optional<int> step = {},
                    bool fromGuide = false);
    bool handleEvent(int module, std::optional<int> id, std::optional<int> step, bool fromGuide);

    /// The overlay's way to advance: runs the current configuration's actions for the step.
    void loadStep(int step);
    /// Finishes the current configuration: hides the overlay and moves the module on.
    void guideStepOver();
    void saveModuleInfo(int module, int step);
    /// Saved step and config id; a stored 0 reads as 1.
    std::pair<int, int> getModuleInfo(int module) const;
    std::optional<int> findNextIndex(int module, int id) const;
    const GuideConfig* getModuleConfig(int module) const;
    bool checkConfig(const GuideConfig& config) const;
    /// True, false, or none when the sign is none of the six (which counts as passed).
    std::optional<bool> getResult(const GuideCondition& condition) const;

    std::optional<int> getCurModule() const { return curModule_; }
    void setModuleStep(int module, int step) { stepRecord_[module] = step; }
    bool isFromGuide() const { return isFromGuide_; }
    /// Opens the guide editor over the screen; nothing in the game calls it.
    void openEdit();
    const StepScriptTable& scripts() const { return scripts_; }
    const GuideConfigTable& configs() const { return configs_; }

private:
    void runAct(const std::vector<GuideAction>& actions, int step);
    void runDlg(const GuideAction& action, int step);
    void runFun(const GuideAction& action);
    void scheduleFromGuideReset();

    PropManager& props_;
    Scheduler& scheduler_;
    GameUIManager* windows_ = nullptr;
    GuideConfigTable configs_;
    StepScriptTable scripts_;
    std::map<std::pair<int, std::string>, GuideMethod> methods_;

    bool isFromGuide_ = false;
    const GuideConfig* stepData_ = nullptr;
    std::map<int, int> idRecord_;
    std::map<int, int> stepRecord_;
    std::optional<int> curModule_;
    std::optional<std::uint64_t> resetTimer_;
};

} // namespace dl
