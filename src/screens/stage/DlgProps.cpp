/*
 * Hands out a finished stage's reward and displays what was granted. The work happens in show():
 * it looks up the stage's list, raises gold and diamonds by the battle's share, gives the items to
 * the player and fills the row in the same pass. Clear() plays the closing animation and then runs
 * the continuation that show() stored, with bshow_ as the flag that allows it.
 */
#include "screens/stage/DlgProps.h"

#include "data/WindowTable.h"
#include "engine/widget/Widget.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "ui/GameUIManager.h"
#include "ui/UIButton.h"

#include <fmt/format.h>

#include <cmath>

namespace dl {

namespace {

const PropItems* rewardOf(const StageRecords& stages, int config) {
    const StageRecord* record = stages.find(config);
    return record ? &record->raidRewardDollar : nullptr;
}

// An attribute that is missing or not a double counts as 0, so it adds nothing to the reward.
double numberOf(const PlayManager& play, std::string_view name) {
    const auto value = play.getAttribute(name);
    const double* d = value ? std::get_if<double>(&*value) : nullptr;
    return d ? *d : 0;
}

} // namespace

DlgProps::DlgProps(WindowServices& services, const StageRecords& stages)
    : DlgEffectsbase(services, WindowId::StageReward), stages_(stages),
      row_(services.engine, services.data, {"Image_png", "BitmapLabel_Num", "BitmapLabel_Name"}) {
    reset();
}

void DlgProps::reset() {
    DlgEffectsbase::reset();
    setBackdropAlpha(150);
    bshow_ = false;
    call_ = nullptr;
}

void DlgProps::create() {
    DlgEffectsbase::create();
    std::array<std::shared_ptr<Node>, RewardRow::kNodes> nodes;
    for (int i = 1; i <= RewardRow::kNodes; ++i)
        nodes[static_cast<size_t>(i - 1)] = seekNode(fmt::format("Image_Node{}", i));
    row_.setNodes(nodes);
    for (const char* name : {"Button_OK", "Button_Clear"})
        if (auto button = seek<Widget>(name))
            UIButton::create(button, name, [this] { Clear(); });
}

void DlgProps::show() {
    const StageRewardData* data = dataAs<StageRewardData>();
    call_ = data ? data->call : nullptr;
    bshow_ = true;
    row_.clear();
    PropManager& props = *services_.props;
    const PlayManager& play = *services_.play;
    const PropItems* listed = rewardOf(stages_, data ? data->CheckpointID : 0);
    // A stage without a record gets one gold entry of zero, which the loop skips, so the window
    // withdraws below.
    const PropItems items = listed ? *listed : PropItems{{Prop::Gold, 0, 0}};
    for (const PropItem& item : items) {
        if (item.amount <= 0)
            continue;
        // The battle's share belongs to this grant only: the stage record keeps its own amounts.
        PropItem grant = item;
        // The gold sum is rounded down: 100 from the stage and 20.5 from the battle grant 120.
        if (item.prop == Prop::Gold)
            grant.amount = std::floor(item.amount + numberOf(play, "RewardGold"));
        else if (item.prop == Prop::Diamonds)
            grant.amount = item.amount + numberOf(play, "Temporary_Label_SpecialMoney");
        if (RewardRow::shown(item.prop) && row_.add(grant, grant.amount)) {
            props.AddPropItem(grant);
            continue;
        }
        // An item the row does not take is still granted, at the stage's own amount.
        props.AddPropItem(item);
    }
    if (row_.count() == 0) {
        bshow_ = false;
        withdraw();
        return;
    }
    auto panel = seekNode("Image_bg");
    row_.place(true);
    services_.play->init();
    DlgEffectsbase::show();
    auto ok = seek<Widget>("Button_OK");
    ok->setEnabled(false);
    OpenUI(*panel, [ok] { ok->setEnabled(true); });
}

void DlgProps::Clear() {
    playSound("sounds/Button.mp3");
    auto panel = seekNode("Image_bg");
    CloseUI(*panel, [this] {
        services_.windows->hide_window(WindowId::StageReward);
        if (!bshow_)
            return;
        bshow_ = false;
        // The copy keeps the function alive while it runs, even if it shows this window again and
        // so replaces call_.
        if (auto call = call_)
            call();
    });
}

} // namespace dl
