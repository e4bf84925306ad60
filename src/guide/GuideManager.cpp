/*
 * Decides whether a reported player action continues a lesson and, if so, runs that lesson's
 * actions for the step. An event passes from guideEvent to handleEvent, which checks it against
 * the module's saved progress, its conditions and the records of the last id and step. runAct then
 * shows windows, calls registered methods or hands a step script to the overlay. The overlay comes
 * back through loadStep for further steps and guideStepOver at the end. What saveModuleInfo writes
 * to the profile decides which configuration getModuleConfig finds next.
 */
#include "guide/GuideManager.h"

#include "data/WindowTable.h"
#include "engine/Scheduler.h"
#include "guide/DlgNewGuide.h"
#include "platform/Log.h"
#include "player/PropManager.h"
#include "ui/GameUIManager.h"

namespace dl {

namespace {

const std::string kEndBanner = std::string(30, '>') + "END" + std::string(30, '>');

std::string progressKey(int module) {
    return "NewGuidelines_" + std::to_string(module);
}

} // namespace

GuideManager::GuideManager(PropManager& props, Scheduler& scheduler, GuideConfigTable configs,
                           StepScriptTable scripts)
    : props_(props), scheduler_(scheduler), configs_(std::move(configs)), scripts_(std::move(scripts)) {
}

void GuideManager::registerMethod(int window, std::string name, GuideMethod method) {
    methods_[{window, std::move(name)}] = std::move(method);
}

void GuideManager::guideEvent(int module, std::optional<int> id, std::optional<int> step, bool fromGuide) {
    if (!props_.flag("bOpenGuide"))
        return;
    // The values are captured by copy, since an existing overlay may run the work only after its
    // second armature's exit movement, when guideEvent has long returned.
    auto work = [this, module, id, step, fromGuide] {
        handleEvent(module, id, step, fromGuide);
        if (fromGuide)
            scheduleFromGuideReset();
    };
    if (windows_)
        if (auto* overlay = dynamic_cast<DlgNewGuide*>(windows_->find_window(kOverlay))) {
            overlay->setAnimation2Data(work);
            return;
        }
    work();
}

// Keeps one pending timer: a new event from the guide cancels the old one, so the flag falls five
// seconds after the latest event and not after the first.
void GuideManager::scheduleFromGuideReset() {
    if (resetTimer_) {
        scheduler_.unschedule(*resetTimer_);
        logDebug("[新手] 已解除旧的复位调度器");
    }
    resetTimer_ = scheduler_.once(kFromGuideReset, [this] {
        isFromGuide_ = false;
        resetTimer_.reset();
        logDebug("[新手] 复位指引来自界面标识");
    });
    logDebug("[新手] 将会在 {} 秒后复位指引来自界面标识", kFromGuideReset);
}

bool GuideManager::handleEvent(int module, std::optional<int> id, std::optional<int> step, bool fromGuide) {
    if (!configs_.count(module)) {
        logDebug("[新手] 不存在模块名为 {} 的配表 {}", module, kEndBanner);
        return false;
    }
    const GuideConfig* config = getModuleConfig(module);
    if (!config)
        return false;
    const bool passed = checkConfig(*config);
    if (isFromGuide_ && curModule_ != module) {
        logDebug("[新手] 由新手指引过程触发的非当前指引事件将被忽略");
        return false;
    }
    if (!passed) {
        logDebug("[新手] {}", kEndBanner);
        return false;
    }
    auto [saved, savedId] = getModuleInfo(module);
    logDebug("[新手] 取回模块 {} 保存的步数为 {}", module, saved);
    if (id) {
        // The first event that names an id seeds the record from the profile; later events are
        // compared with the record, which saveModuleInfo moves on.
        auto recorded = idRecord_.try_emplace(module, savedId).first->second;
        if (*id != recorded) {
            logDebug("[新手] 传入配表ID={}不是当前ID = {}，衔接中断", *id, recorded);
            return false;
        }
    }
    int load = saved;
    if (!step && curModule_ != module) {
        load = saved;
    } else {
        // Steps must follow one another: with step 3 recorded, only 4 is accepted, and an event
        // without a step is refused while its module is the current one. With no record yet, the
        // saved step stands in for it.
        const int last = stepRecord_.try_emplace(module, saved).first->second;
        if (!step || *step != last + 1) {
            logDebug("[新手] 传入步数不符，衔接中断:{}", step ? std::to_string(*step) : "none");
            return false;
        }
        load = *step;
    }
    logDebug("[新手] 成功衔接模块{}第{}步{}", module, saved, load);
    curModule_ = module;
    stepData_ = config;
    isFromGuide_ = fromGuide;
    runAct(config->action, load);
    return true;
}

std::pair<int, int> GuideManager::getModuleInfo(int module) const {
    const ProfileList& list = props_.list(progressKey(module));
    auto read = [&](int slot) {
        // Step and config id sit in slots 1 and 2, so the step 0 that saveModuleInfo writes on
        // finishing comes back as 1.
        const int v = static_cast<int>(slotOf(*list, slot));
        return v == 0 ? 1 : v;
    };
    return {read(1), read(2)};
}

const GuideConfig* GuideManager::getModuleConfig(int module) const {
    auto m = configs_.find(module);
    if (m == configs_.end())
        return nullptr;
    const int id = getModuleInfo(module).second;
    logDebug("[新手] ***************正在查询事件 {} id={} 的管理配表**********", module, id);
    auto c = m->second.find(id);
    return c == m->second.end() ? nullptr : &c->second;
}

std::optional<int> GuideManager::findNextIndex(int module, int id) const {
    auto m = configs_.find(module);
    if (m == configs_.end() || !m->second.count(id))
        return std::nullopt;
    // Ids may have gaps: with 1, 2 and 5 in the table, 2 leads to 5 and 5 leads to none.
    auto next = m->second.upper_bound(id);
    if (next == m->second.end())
        return std::nullopt;
    return next->first;
}

std::optional<bool> GuideManager::getResult(const GuideCondition& c) const {
    const ProfileValue& value = props_.getlistdata(c.propId);
    double left = 0;
    if (c.slot > 0) {
        const auto* list = std::get_if<ProfileList>(&value);
        // Slots count from 1. A value that is no list, or a list too short for the slot, fails the
        // condition instead of being read past its end.
        if (!list || !*list || static_cast<std::size_t>(c.slot) > (*list)->size())
            return false;
        left = (**list)[static_cast<std::size_t>(c.slot) - 1];
    } else if (const auto* d = std::get_if<double>(&value)) {
        left = *d;
    } else if (const auto* b = std::get_if<bool>(&value)) {
        left = *b ? 1 : 0;
    } else {
        return false;
    }
    if (c.sign == "==")
        return left == c.value;
    if (c.sign == "<")
        return left < c.value;
    if (c.sign == "<=")
        return left <= c.value;
    if (c.sign == ">")
        return left > c.value;
    if (c.sign == ">=")
        return left >= c.value;
    if (c.sign == "~=")
        return left != c.value;
    return std::nullopt;
}

bool GuideManager::checkConfig(const GuideConfig& config) const {
    logDebug("[新手] GuideManager:checkConfig:检查模块 {}", config.keyevent);
    for (const GuideCondition& c : config.condition)
        if (getResult(c) == false) {
            logDebug("[新手] 模块触发条件不满足 模块 {} 无法引导", config.keyevent);
            return false;
        }
    logDebug("[新手] 模块条件全部通过检测");
    return true;
}

void GuideManager::loadStep(int step) {
    logDebug("[新手] 由管理器控制跳转第{}步", step);
    if (stepData_)
        runAct(stepData_->action, step);
}

void GuideManager::runAct(const std::vector<GuideAction>& actions, int step) {
    logDebug("[新手] 尝试执行模块{}第{}步指引动作", curModule_.value_or(0), step);
    for (const GuideAction& a : actions) {
        // A dlg action runs whatever its stepid says, which is how the overlay is given each new
        // step to load.
        if (a.type == "dlg")
            runDlg(a, step);
        else if (a.type == "fun" && step == a.stepid)
            runFun(a);
        else if (a.type == "eff" && step == a.stepid && windows_) {
            Dlgbase* w = windows_->find_window(a.dlg);
            if (a.name == "show" && (!w || !w->isBeShowing()))
                windows_->show_window(a.dlg);
            else if (a.name == "hide" && (!w || w->isBeShowing())) {
                windows_->hide_window(a.dlg);
                windows_->destroy_window(a.dlg);
            }
        }
    }
}

void GuideManager::runDlg(const GuideAction& a, int step) {
    if (!windows_) {
        // Driven alone (tests): stand in for the overlay's report of the loaded step.
        if (a.dlg == kOverlay && a.name == "show" && curModule_)
            setModuleStep(*curModule_, step);
        return;
    }
    if (a.name == "hide") {
        windows_->hide_window(a.dlg);
        return;
    }
    if (a.dlg != kOverlay) {
        windows_->show_window(a.dlg);
        return;
    }
    // The first parameter is the script id as text; text that is no number makes std::stoi throw,
    // while an unknown id or a missing parameter leaves the overlay as it is.
    auto script = a.para.empty() ? scripts_.end() : scripts_.find(std::stoi(a.para.front()));
    if (script == scripts_.end())
        return;
    windows_->show_window(kOverlay, static_cast<const StepScript*>(&script->second));
    // show_window hands over the script before loadData asks for a step of it. Preview is switched
    // off first, since a previewing overlay stores no progress.
    if (auto* overlay = dynamic_cast<DlgNewGuide*>(windows_->find_window(kOverlay))) {
        overlay->setPreview(false);
        overlay->resetStep();
        overlay->loadData(step);
    }
}

void GuideManager::openEdit() {
    if (windows_)
        windows_->show_window(WindowId::GuideEditor);
}

void GuideManager::runFun(const GuideAction& a) {
    if (windows_ && !windows_->find_window(a.dlg))
        return;
    if (auto it = methods_.find({a.dlg, a.name}); it != methods_.end())
        it->second(a.para);
}

void GuideManager::guideStepOver() {
    logDebug("[新手] 指引完成！！");
    if (windows_)
        windows_->hide_window(kOverlay);
    // Saving comes before the reset because it needs the module number. With curModule_ cleared, a
    // later event without a step can start from the saved progress again.
    if (curModule_)
        saveModuleInfo(*curModule_, kFinished);
    curModule_.reset();
    isFromGuide_ = false;
}

void GuideManager::saveModuleInfo(int module, int step) {
    auto [saved, id] = getModuleInfo(module);
    (void)saved;
    int newStep = step, newId = id;
    if (step == kFinished) {
        newStep = 0;
        if (auto next = findNextIndex(module, id)) {
            logDebug("[新手] 该模块下一指引配表ID为{}", *next);
            newId = *next;
            // Without this, a record seeded earlier would keep the old id and refuse events that
            // name the new configuration.
            idRecord_[module] = *next;
        } else {
            logDebug("[新手] 模块{}全部指引完成 **//////", module);
            // Past the table's last id there is no configuration: finishing id 5 of 1, 2 and 5
            // stores {0, 6}, and getModuleConfig then gives null, so the lesson does not start
            // again.
            newId = id + 1;
        }
    }
    props_.SaveProp_str(progressKey(module), makeList({double(newStep), double(newId)}));
}

} // namespace dl
