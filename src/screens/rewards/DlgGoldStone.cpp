/*
 * Runs a mine window with two kinds of dig, where the saved properties hold the state and the
 * nodes only mirror it. create binds the buttons and armatures, and show calls initShow to draw
 * the current state. A dig makes one roll, turns it into gold with digGold, saves the result,
 * calls refreshMoney and then redraws through initShow and showGold. A paid dig that is short of
 * diamonds goes through a prompt first and joins the direct path again in finishPaidDig.
 */
#include "screens/rewards/DlgGoldStone.h"

#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetValues.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "player/General.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "player/Server.h"
#include "ui/GameUIManager.h"
#include "ui/UIButton.h"

#include <cmath>
#include <fmt/format.h>

namespace dl {

namespace {
// Starting points of the two flying texts. showGold puts the texts back here before a flight,
// because the flight itself moves them 100 up.
constexpr Vec2 kTimesAt{568, 420}, kTotalAt{568, 370};
constexpr double kPaidTextDelay = 0.5;
// Indexed like digs_: 0 and 1 belong to the free dig and play one after the other, 2 belongs to
// the paid dig.
constexpr std::array<Vec2, 3> kDigSpots{Vec2{648, 320}, Vec2{488, 370}, Vec2{568, 370}};
} // namespace

DlgGoldStone::DlgGoldStone(WindowServices& services, const ScreenServices& screens)
    : Dlgbase(services, WindowId::GoldMine), screens_(screens) {
    reset();
}

void DlgGoldStone::reset() {
    setBackdropAlpha(100);
    free_ = charge_ = wait_ = info_ = price_ = times_ = total_ = totalLabel_ = panel_ = nullptr;
    digs_ = {};
    decoration_ = nullptr;
}

const GoldMineRecord& DlgGoldStone::mine() const {
    return services_.data.getgoldConfig(1);
}

void DlgGoldStone::create() {
    Dlgbase::create();
    RegBtn([this] {
        playSound("sounds/PartnerSlide.mp3");
        guideEvent(8, 1, 4);
    });
    free_ = seekNode("Button_free");
    charge_ = seekNode("Button_Charge");
    wait_ = seekNode("Button_Wait");
    info_ = seekNode("Label_Inof");
    price_ = seekNode("Label_Money");
    times_ = seekNode("Label_Times");
    total_ = seekNode("Image_TotalMoney");
    totalLabel_ = seekNode("Label_TotalMoney", total_.get());
    panel_ = seekNode("Panel");
    UIButton::create(std::dynamic_pointer_cast<Widget>(free_), "Button_free", [this] { freeDig(); });
    UIButton::create(std::dynamic_pointer_cast<Widget>(charge_), "Button_Charge", [this] { paidDig(); });

    auto& cache = services_.engine.service<ArmatureCache>();
    // An armature that cannot be created leaves its entry null, which is why the digs test the
    // entry before they play it.
    for (std::size_t i = 0; i < digs_.size(); ++i)
        if ((digs_[i] = cache.create("js_cjtx"))) {
            digs_[i]->setPosition(kDigSpots[i]);
            digs_[i]->setVisible(false);
            panel_->addChild(digs_[i], 5);
        }
    // The second half of the free dig hangs on a frame event of the first: when digs_[0] reports
    // jin_end, digs_[1] appears and plays.
    if (digs_[0] && digs_[1])
        digs_[0]->animation().setFrameEventCallFunc([this](Bone*, const std::string& event, int, int) {
            if (event == "jin_end") {
                digs_[1]->setVisible(true);
                digs_[1]->animation().play("jin");
            }
        });
    auto image7 = seekNode("Image_7");
    if (image7 && (decoration_ = cache.create("js_cjtx_1"))) {
        const Size size = image7->contentSize();
        decoration_->setPosition({size.width / 2 - 10, size.height / 2 - 20});
        decoration_->animation().play("zaiju_1");
        image7->addChild(decoration_, -1);
    }
}

void DlgGoldStone::show() {
    Dlgbase::show();
    initShow();
    guideEvent(8, 1, 2);
}

// Counts the entries above 2, so modes 3, 1, 4 and 2 give 2. freeDig divides the count by winNum.
int DlgGoldStone::CountFinishCheckpoint() const {
    int n = 0;
    for (double mode : *services_.props->list("Table_CheckpointMode"))
        n += mode > 2 ? 1 : 0;
    return n;
}

// Redraws buttons and labels from the saved properties, so a dig must save its changes before it
// calls this.
void DlgGoldStone::initShow() {
    auto& props = *services_.props;
    const bool waiting = props.number("GoldStone_Enabled") == 1;
    free_->setVisible(waiting);
    wait_->setVisible(!waiting);
    if (auto* w = dynamic_cast<Widget*>(wait_.get()))
        w->setEnabled(false);
    info_->setVisible(!waiting);
    // With winNum 5 and GoldStone_Free at 2 the label names stage 5 * (2 + 1) = 15.
    setWidgetText(*info_, fmt::format("通过第 {} 关可免费开采一次",
                                      mine().winNum * (props.number("GoldStone_Free") + 1)));
    // The saved step counts from 1 and is clamped to the price list: with four prices, 0 and 1
    // give the first and 7 gives the fourth. payNum must not be empty, because the clamp needs an
    // upper bound of at least 1. paidDig picks its price by the same expression, and the two must
    // agree or the label names another price than the one charged.
    const auto step = static_cast<std::size_t>(props.number("GoldStone_Int"));
    setWidgetText(
        *price_,
        fmt::format("{}", mine().payNum.at(std::clamp<std::size_t>(step, 1, mine().payNum.size()) - 1)));
}

double DlgGoldStone::roll() const {
    static Random fallback;
    Random& random = screens_.rules ? *screens_.rules : fallback;
    return static_cast<double>(random.range(0, 100)) / 100;
}

// Since r picks from both lists, amount and multiplier are not independent of each other. An
// amount of 100, a level sum of 30 and a multiplier of 2 give 6000.
double DlgGoldStone::digGold(const GoldMineRecord& mine, bool paid, double r, double levelSum) {
    const Chance& amount = chooseByChance(paid ? mine.paygoldNum : mine.freeGoldNum, r);
    const Chance& crit = chooseByChance(paid ? mine.payCritProbability : mine.freeCritProbability, r);
    return amount.value * levelSum * crit.value;
}

void DlgGoldStone::refreshMoney() {
    screens_.play.init();
    services_.bus.send("PLAYupdate", WindowId::Menu, std::string());
}

void DlgGoldStone::freeDig() {
    auto& props = *services_.props;
    // Tests the saved flag and not just the button's visibility, so a second tap after the flag is
    // cleared digs nothing.
    if (props.number("GoldStone_Enabled") != 1)
        return;
    if (digs_[0]) {
        digs_[0]->setVisible(true);
        digs_[0]->animation().play("jin");
    }
    playSound("sounds/FightBoom1.mp3");
    const double r = roll();
    const double levelSum = props.number("Label_level") + props.number("Table_Checkpoint");
    const double gold = digGold(mine(), false, r, levelSum);
    // The dig is booked at the tap: the gold, and the free dig spent.
    props.SaveProp_str("Label_Money", props.number("Label_Money") + gold);
    // The counter is set from the stages cleared by now, not raised by one: with 13 cleared and
    // winNum 5 it becomes 2, and initShow then names stage 15.
    props.SaveProp_str("GoldStone_Free",
                       std::floor(CountFinishCheckpoint() / static_cast<double>(mine().winNum)));
    props.SaveProp_str("GoldStone_Enabled", 0.0);
    refreshMoney();
    // digGold returns only the product, so the multiplier is looked up again with the same r. A
    // new roll could announce a critical hit that was not booked.
    showGold(gold, chooseByChance(mine().freeCritProbability, r).value, false);
    initShow();
    guideEvent(8, 1, 3);
}

void DlgGoldStone::paidDig() {
    auto& props = *services_.props;
    // The roll is made before the diamond check and handed on with the price, so a dig that
    // follows a prompt uses this roll and the price that was quoted.
    const double r = roll();
    const auto step = static_cast<std::size_t>(props.number("GoldStone_Int"));
    const double price = mine().payNum.at(std::clamp<std::size_t>(step, 1, mine().payNum.size()) - 1);
    if (props.number("Label_SpecialMoney") < price) {
        if (services_.general)
            services_.general->SetPromptEx(Currency::Diamonds, price,
                                           [this, r, price](Result answer, std::optional<double>) {
                                               if (answer == Result::Done)
                                                   finishPaidDig(r, price);
                                           });
        return;
    }
    finishPaidDig(r, price);
    guideEvent(8, 1, 4);
}

void DlgGoldStone::finishPaidDig(double r, double price) {
    auto& props = *services_.props;
    const double levelSum = props.number("Label_level") + props.number("Table_Checkpoint");
    const double gold = digGold(mine(), true, r, levelSum);
    // Price and gold together, the moment the dig is made.
    props.SaveProp_str("Label_SpecialMoney", props.number("Label_SpecialMoney") - price);
    props.SaveProp_str("Label_Money", props.number("Label_Money") + gold);
    // The step rises only while it is below the list size: with three prices it goes 1, 2, 3 and
    // stays at 3. It is saved before initShow, which then shows the price of the next dig.
    const double step = props.number("GoldStone_Int");
    if (step < static_cast<double>(mine().payNum.size()))
        props.SaveProp_str("GoldStone_Int", step + 1);
    refreshMoney();
    if (digs_[2]) {
        digs_[2]->setVisible(true);
        digs_[2]->animation().play("jin_2");
    }
    playSound("sounds/FightBoom.mp3");
    initShow();
    showGold(gold, chooseByChance(mine().payCritProbability, r).value, true);
}

void DlgGoldStone::showGold(double gold, double multiplier, bool paid) {
    // A paid dig's texts wait for its animation to get going.
    const double delay = paid ? kPaidTextDelay : 0;
    // A new dig can come while the old texts still fly. Their actions are stopped and the
    // positions restored first, since moveBy is relative and a leftover hide would cut the new
    // text short.
    times_->stopAllActions();
    total_->stopAllActions();
    times_->setPosition(kTimesAt);
    total_->setPosition(kTotalAt);
    times_->setVisible(false);
    if (multiplier != 1) {
        // The two digs word their critical hit a little differently.
        setWidgetText(*times_,
                      paid ? fmt::format("暴击X {}", multiplier) : fmt::format("暴击 X{}", multiplier));
        times_->runAction(
            act::sequence(act::delay(delay), act::show(), act::moveBy(0.5, {0, 100}), act::hide()));
    } else {
        setWidgetText(*times_, " ");
    }
    setWidgetText(*totalLabel_, fmt::format("获得金币：{}", gold));
    // A free dig shows the total at once. With a delay it stays hidden until the show step of the
    // sequence.
    total_->setVisible(delay == 0);
    total_->setOpacity(255);
    total_->runAction(act::sequence(act::delay(delay), act::show(), act::moveBy(0.5, {0, 100}), act::hide()));
}

void DlgGoldStone::Error(const FieldSource&) {
    logError("DlgGoldStone:Error");
}

} // namespace dl
