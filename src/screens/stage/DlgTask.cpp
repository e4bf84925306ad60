/*
 * Fills the briefing from the chosen stage's record and takes the player on towards the loadout.
 * show() puts the stage number into config_, then set() writes the widgets and, for the endless
 * stage, picks the entry fee into pay_; setMoney charges that fee later, so set() has to run
 * first. There are two ways on: accept() checks the guns through setPanel01 and sends a message on
 * the bus, while the pop-up's OK button skips the gun check and opens the loadout directly. Both
 * settle the endless fee before going on.
 */
#include "screens/stage/DlgTask.h"

#include "data/DataManager.h"
#include "data/WindowTable.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/scene/AssetCache.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetValues.h"
#include "platform/Log.h"
#include "player/General.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "player/Server.h"
#include "screens/menu/DlgMenu.h"
#include "ui/GameUIManager.h"
#include "ui/UIButton.h"

#include <fmt/format.h>

namespace dl {

namespace {

constexpr int kHeads = 5;
constexpr const char* kButtonSound = "sounds/Button.mp3";
constexpr const char* kLitHead = "CUI/kit/icon/skull.png";
constexpr const char* kUnlitHead = "CUI/NewUI/Task/Head_2.png";
constexpr const char* kGlint = "jstx_ansg";

std::string headKey(int k) {
    return fmt::format("head{}", k);
}

// Gun ids go in pairs: 1 and 2 give the first word, 3 and 4 the second, 5 and 6 the third, and 7
// upwards the last.
const char* familyWord(int gun) {
    switch ((gun + 1) / 2) {
    case 1:
        return "手枪";
    case 2:
        return "机枪";
    case 3:
        return "穿甲枪";
    default:
        return "大杀器";
    }
}

} // namespace

DlgTask::DlgTask(WindowServices& services, const StageRecords& stages, TimerRegistry& timers)
    : DlgEffectsbase(services, WindowId::Briefing), stages_(stages),
      timer_(services.engine.scheduler(), timers) {
    copyPixelFormat();
    reset();
}

void DlgTask::reset() {
    DlgEffectsbase::reset();
    setBackdropAlpha(100);
    timer_.stop();
    config_ = 0;
    pay_ = {};
}

void DlgTask::create() {
    DlgEffectsbase::create();
    auto wire = [this](const char* name, std::function<void()> click) {
        if (auto b = seek<Widget>(name))
            UIButton::create(b, name, std::move(click));
    };
    // Builds the click handler that btn_01, btn_03 and btn_04 share; they differ only in the sound
    // and in the button name within the message.
    auto menu = [this](const char* button, const char* sound) {
        return [this, button, sound] {
            // The menu's return sequence re-arms picking a stage on the map.
            if (auto* menu = dynamic_cast<DlgMenu*>(services_.windows->find_window(WindowId::Menu)))
                menu->setcheckpoint();
            services_.bus.send(fmt::format("{}_{}", WindowId::Briefing, button), WindowId::Briefing);
            playSound(sound);
        };
    };
    wire("btn_01", menu("btn_01", kButtonSound));
    wire("btn_03", menu("btn_03", "sounds/PartnerSlide.mp3"));
    wire("btn_04", menu("btn_04", kButtonSound));
    wire("btn_02", [this] { accept(); });
    std::vector<AnimationSpec> glows;
    for (int k = 1; k <= kHeads; ++k)
        glows.push_back({headKey(k), fmt::format("Image_Head{}", k), "js_cjtx", "kl"});
    glows.push_back({"accept", "btn_02", "js_cjtx", kGlint});
    createAnimation(glows);
    for (int k = 1; k <= kHeads; ++k)
        if (Armature* glow = animation(headKey(k)))
            glow->setLocalZ(-1);
    createPurseParticles("Image_Gold", "Image_Diamonds");
    // The panel owns these buttons: held plainly, so their callbacks keep no hold on it.
    Node* popup = seekNode("Panel_01").get();
    wire("Button_OK", [this] {
        playSound(kButtonSound);
        // Going on against the recommendation costs the same endless fee. The loadout opens from
        // setMoney's callback, so a refused purchase leaves the player here.
        if (config_ == kEndlessStage)
            setMoney([this] { showNextT(); });
        else
            showNextT();
    });
    wire("Button_GoWeapon", [this, popup] {
        playSound(kButtonSound);
        services_.windows->show_window(WindowId::Armoury);
        popup->setVisible(false);
        services_.windows->hide_window(WindowId::Briefing);
    });
    wire("Button_Clear", [this, popup] {
        playSound("sounds/PartnerSlide.mp3");
        popup->setVisible(false);
    });
}

void DlgTask::show() {
    DlgEffectsbase::show();
    const auto& checkpoint = services_.play->Temporary_Checkpoint();
    // With two or more entries the second is the stage, with one the first, and with none 0 is
    // used: {2, 7} and {7} both give 7.
    config_ = checkpoint.size() > 1 ? static_cast<int>(checkpoint[1])
              : checkpoint.empty()  ? 0
                                    : static_cast<int>(checkpoint[0]);
    set();
    if (auto panel = seekNode("Panel")) {
        panel->stopAllActions();
        panel->setScale(0.01f);
        panel->runAction(act::scaleTo(0.3, 1.f));
    }
    guideEvent(1, 3, 3);
    guideEvent(2, 1, 4);
    // The check keeps a repeated show() from starting a timer that is still running. The glint
    // replays every 3 seconds until the exit event or reset() stops it.
    if (timer_.isIdle())
        timer_.start(3, [this](double) {
            if (Armature* glint = animation("accept"))
                glint->animation().play(kGlint);
        });
}

void DlgTask::OnEnterOrExit(std::string_view event) {
    if (event == "exit")
        timer_.stop();
}

const StageRecord* DlgTask::record() const {
    return stages_.find(config_);
}

void DlgTask::set() {
    const StageRecord* r = record();
    if (!r)
        return;
    auto text = [this](const char* name, std::string value) {
        if (auto node = seekNode(name))
            setWidgetText(*node, std::move(value));
    };
    auto shown = [this](const char* name, bool on) {
        if (auto node = seekNode(name))
            node->setVisible(on);
    };
    const bool endless = config_ == kEndlessStage;
    shown("Label_Task", !endless);
    shown("Label_EndlessTask", endless);
    shown("Lable_TakeGold", endless);
    if (!endless)
        text("Label_RTask", "接受任务");
    text("Label_Task", r->raidInfo);
    text("Label_TaskInfo", r->raidInfo + r->raidInfo1);
    text("Label_TaskInfo_1", r->raidInfo2);
    // Amounts go by position, gold first and diamonds second; a missing entry shows as 0.
    const auto& reward = r->raidRewardDollar;
    text("Label_GodNum", reward.size() > 0 ? displayText(reward[0].amount) : "0");
    text("Label_DiamondsNum", reward.size() > 1 ? displayText(reward[1].amount) : "0");
    // The stage's difficulty in lit heads; the rest stay dark.
    for (int k = 1; k <= kHeads; ++k) {
        const bool lit = k <= r->difficulty;
        if (auto head = seek<ImageView>(fmt::format("Image_Head{}", k)))
            head->setPicture(services_.engine.assets(), lit ? kLitHead : kUnlitHead);
        if (Armature* glow = animation(headKey(k))) {
            glow->setVisible(lit);
            if (lit)
                glow->animation().play("kl");
        }
    }
    // weaponId holds the gun, then its level. A gun of 0 or less means no recommendation, and
    // setPanel01 lets that pass.
    const int gun = r->weaponId[0];
    if (gun > 0) {
        const WeaponRecord& g = services_.data.getGunData(gun);
        for (const char* name : {"Image_Gun", "Image_RecommendGun"})
            if (auto picture = seek<ImageView>(name))
                picture->setPicture(services_.engine.assets(), "CUI/NewUI/Weapon/" + g.name + ".png");
        text("Gun_Name", g.name);
        text("Gun_Level", fmt::format("推荐{} LV{}", familyWord(gun), r->weaponId[1]));
        text("Label_GunNameRe", fmt::format("{}-{} LV{}", familyWord(gun), g.name, r->weaponId[1]));
    } else {
        logInfo("关卡表配置问题 (stage {} recommends no gun)", r->id);
    }
    if (!endless)
        return;
    // The day's runs pick the fee; past the end of the list the last one applies.
    const size_t n = static_cast<size_t>(services_.props->number("int_Day_Endless_Times")) + 1;
    // n is the number of the run about to start, so it is at least 1. With three fees, no run so
    // far today picks the first, and seven runs give n = 8, cut to 3, the last. The empty list is
    // tested first because its size of 0 would make the index wrap around.
    pay_ = r->pay.empty() ? EntryFee{} : r->pay[std::min(n, r->pay.size()) - 1];
    switch (pay_.kind) {
    case 0:
        text("Lable_TakeGold", "免费一次");
        break;
    case 1:
        text("Lable_TakeGold", fmt::format("消耗金币 :{}", pay_.amount));
        break;
    case 2:
        text("Lable_TakeGold", fmt::format("消耗钻石 :{}", pay_.amount));
        break;
    // Kinds other than 1 and 2 cost nothing: setMoney finds no currency for them and goes straight
    // on.
    default:
        text("Lable_TakeGold", "今日挑战次数已用完，本次免费");
    }
}

bool DlgTask::setPanel01() {
    const StageRecord* r = record();
    if (!r || r->weaponId[0] <= 0)
        return true;
    const int want = r->weaponId[0], level = r->weaponId[1];
    // A higher gun id is a stronger gun: it passes whatever its level.
    for (double slot : *services_.props->list("Table_Gundeputy")) {
        const int g = static_cast<int>(slot);
        // An id of 0 or less is an empty slot. With gun 4 at level 3 wanted, gun 5 at level 1
        // passes, gun 4 at level 2 does not, and gun 3 fails at any level.
        if (g > 0 && (g > want || (g == want && services_.props->slot("Table_Gunlevel", g) >= level)))
            return true;
    }
    if (auto popup = seekNode("Panel_01"))
        popup->setVisible(true);
    return false;
}

void DlgTask::accept() {
    playSound(kButtonSound);
    // The result is kept and acted on further down, so the guide event is raised even when the
    // pop-up has just opened.
    const bool met = setPanel01();
    const auto& carried = *services_.props->list("Table_Gundeputy");
    // Matches the lists {1}, {1, 0} and {0, 1}: for two slots, a sum of 1 with a product of 0
    // means gun 1 beside an empty slot.
    const bool firstGunOnly =
        (carried.size() == 1 && carried[0] == 1) ||
        (carried.size() == 2 && carried[0] + carried[1] == 1 && carried[0] * carried[1] == 0);
    if (firstGunOnly)
        guideEvent(5, 1);
    if (!met)
        return;
    auto send = [this] {
        services_.bus.send(fmt::format("{}_btn_02", WindowId::Briefing), WindowId::Briefing);
    };
    if (config_ == kEndlessStage)
        setMoney(send);
    else
        send();
}

void DlgTask::setMoney(std::function<void()> accepted) {
    const char* key = pay_.kind == 1 ? "Label_Money" : pay_.kind == 2 ? "Label_SpecialMoney" : nullptr;
    if (!key) {
        accepted();
        return;
    }
    const double fee = pay_.amount;
    // What the charge needs is copied into it, so it still works if the prompt answers after
    // setMoney has returned. It reads the balance anew when it runs, so currency gained in the
    // meantime counts.
    auto charge = [this, key, fee, accepted] {
        services_.props->SaveProp_str(key, services_.props->number(key) - fee);
        services_.play->init();
        services_.bus.send("PLAYupdate", WindowId::Menu, std::string());
        accepted();
    };
    // A balance equal to the fee is enough: 100 held pays 100 and leaves 0, while 80 held opens
    // the prompt. Any result but Done neither charges nor goes on.
    if (services_.props->number(key) - fee < 0) {
        services_.general->SetPromptEx(pay_.kind == 1 ? Currency::Gold : Currency::Diamonds, fee,
                                       [charge](Result result, std::optional<double>) {
                                           if (result == Result::Done)
                                               charge();
                                       });
        return;
    }
    charge();
}

void DlgTask::showNextT() {
    services_.windows->show_window(WindowId::Loadout);
    // The pop-up is a panel of the briefing with its own visibility, and show() has no line that
    // closes it, so it is closed here.
    if (auto popup = seekNode("Panel_01"))
        popup->setVisible(false);
    services_.windows->hide_window(WindowId::Briefing);
    services_.windows->hide_window(WindowId::Menu);
}

} // namespace dl
