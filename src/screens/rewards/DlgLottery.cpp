/*
 * Lets the player spin a wheel whose result is settled before it moves. spin takes the price and
 * calls Run, which draws a row out of LuckData and starts the timer; tick turns the wheel to the
 * drawn slot, and turnEnded books the prize and opens the reveal, which onContinue closes. A
 * running timer_ or a set revealing_ marks a spin in progress, and spin, changeWheel and close
 * refuse to act meanwhile. LuckData holds the rows still to be won and pause_num the number of the
 * next spin, counted from 1; showItem resets both for a new wheel.
 */
#include "screens/rewards/DlgLottery.h"

#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/AssetCache.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetValues.h"
#include "platform/Random.h"
#include "player/General.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "player/Server.h"
#include "ui/GameUIManager.h"
#include "ui/UIButton.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace dl {

namespace {
constexpr int kVehicleRounds = 57;
constexpr float kRestScale = 0.5f, kLitScale = 0.6f;
constexpr std::array kClassNames{"手枪", "机枪", "穿甲枪", "大杀器"};

// Null nodes and nodes that are not widgets are passed over, since the cast gives null for both.
void enable(const std::shared_ptr<Node>& node, bool on) {
    if (auto* w = dynamic_cast<Widget*>(node.get()))
        w->setEnabled(on);
}
} // namespace

DlgLottery::DlgLottery(WindowServices& services, const ScreenServices& screens)
    : Dlgbase(services, WindowId::PrizeWheel), screens_(screens), reveal_(services.engine, screens.timers),
      timer_(services.engine.scheduler(), screens.timers) {
    reset();
}

void DlgLottery::reset() {
    setBackdropAlpha(100);
    // Stopped before the nodes are dropped, because a tick would dereference them.
    timer_.stop();
    panel_ = trun_ = start_ = start0_ = update_ = close_ = free_ = gold_ = diamonds_ = startMoney_ =
        updateMoney_ = labelNum_ = reveal01_ = continue_ = glow_ = nullptr;
    slices_ = items_ = itemNums_ = finishes_ = {};
    id_ = 0;
    LuckData.clear();
    SliceSign = {};
    pause_num = 1;
    drawn_ = 0;
    revealing_ = false;
}

Random& DlgLottery::random() const {
    static Random fallback;
    return screens_.rules ? *screens_.rules : fallback;
}

void DlgLottery::create() {
    Dlgbase::create();
    RegBtn();
    panel_ = seekNode("Panel");
    trun_ = seekNode("Image_Trun");
    start_ = seekNode("Button_Start");
    start0_ = seekNode("Button_Start_0");
    update_ = seekNode("Button_Update");
    close_ = seekNode("Button_Close");
    free_ = seekNode("Image_Free");
    gold_ = seekNode("Image_Gold");
    diamonds_ = seekNode("Image_Diamonds", gold_.get());
    startMoney_ = seekNode("Label_StartMoney");
    updateMoney_ = seekNode("Label_UpdateMoney");
    labelNum_ = seekNode("Btn_LabelNum");
    // Node names count slots from 1 and the arrays from 0, so a slot number is lowered by one
    // wherever it is used as an index.
    for (int k = 1; k <= kSlots; ++k) {
        slices_[k - 1] = seekNode(fmt::format("Image_Slice{}", k));
        items_[k - 1] = seekNode(fmt::format("Image_Item{}", k));
        itemNums_[k - 1] = seekNode(fmt::format("Label_ItemNum{}", k));
        finishes_[k - 1] = seekNode(fmt::format("Image_Finish{}", k));
        slices_[k - 1]->setVisible(false);
        finishes_[k - 1]->setVisible(false);
    }
    reveal01_ = seekNode("Panel_01");
    continue_ = seekNode("Button_Continue", reveal01_.get());
    UIButton::create(std::dynamic_pointer_cast<Widget>(start_), "Button_Start", [this] { spin(); });
    UIButton::create(std::dynamic_pointer_cast<Widget>(update_), "Button_Update", [this] { changeWheel(); });
    UIButton::create(std::dynamic_pointer_cast<Widget>(close_), "Button_Close", [this] { close(); });
    UIButton::create(std::dynamic_pointer_cast<Widget>(continue_), "Button_Continue",
                     [this] { onContinue(); });
    reveal_.create({reveal01_,
                    seekNode("Image_Head1", reveal01_.get()),
                    seekNode("Label_Name", reveal01_.get()),
                    seekNode("Label_continue", reveal01_.get()),
                    seekNode("Image_Show", reveal01_.get()),
                    continue_,
                    {}},
                   {{610, 320}, {610, 320}}, [this](const std::string& file) { playSound(file); });

    // The change-wheel glow, lit once every slot of the wheel is won.
    auto& cache = services_.engine.service<ArmatureCache>();
    if (auto glow = cache.create("js_cjtx_1")) {
        glow->setScale(0.9f, 0.67f);
        glow->setPosition(update_->position());
        glow->animation().play("wqdpg1");
        glow->setVisible(false);
        // One z step below the button puts the glow behind it. glow_ stays null if the armature
        // cannot be created, so its other uses test it.
        update_->parent()->addChild(glow, update_->localZ() - 1);
        glow_ = glow;
    }
}

void DlgLottery::show() {
    Dlgbase::show();
    // Clears what an earlier showing may have left behind: the timer, the spin count, the reveal
    // and the lit extras.
    timer_.stop();
    pause_num = 1;
    revealing_ = false;
    reveal01_->setVisible(false);
    start0_->setVisible(false);
    panel_->stopAllActions();
    panel_->setScale(0.01f);
    panel_->runAction(act::scaleTo(0.3, 1));
    if (glow_)
        glow_->setVisible(false);
    const std::vector<double> offered = offeredWheels();
    id_ = static_cast<int>(
        offered[static_cast<std::size_t>(random().range(0, static_cast<std::int64_t>(offered.size()) - 1))]);
    showItem(id_);
    // setLive reads pause_num and LuckData, so it has to follow showItem, which fills them.
    setLive(true);
    SetItemMoney();
    guideEvent(2, 1, std::nullopt, true);
    guideEvent(2, 1, 6);
    guideEvent(3, 1, 4);
}

std::vector<double> DlgLottery::offeredWheels() const {
    const auto& wheels = services_.data.getAllLuckWinData();
    std::vector<double> ids;
    // The ids are stored as doubles: 3 passes if the table has a wheel 3, while 3.5 or an unknown
    // id is skipped.
    for (double id : *services_.props->list("LuckID"))
        if (id == std::floor(id) && wheels.count(static_cast<int>(id)))
            ids.push_back(id);
    // A damaged save that offers no wheel the table knows still gets a wheel: any of them.
    if (ids.empty())
        for (const auto& [id, wheel] : wheels)
            ids.push_back(id);
    return ids;
}

void DlgLottery::showItem(int id) {
    const WheelRecord& wheel = services_.data.getLuckWinData(id);
    // A copy that the draws empty row by row, while the table keeps the full wheel for prizeOf and
    // the prices.
    LuckData = wheel.rewardProbability;
    std::sort(LuckData.begin(), LuckData.end(), [](const auto& a, const auto& b) { return a.slot < b.slot; });
    SliceSign.fill(true);
    pause_num = 1;
    // turnDistance starts from angle_, so the value and the node's rotation are set back together.
    // If they differed, the picture would jump at the first tick.
    angle_ = 0;
    trun_->setRotation(0);
    for (const WheelPrize& row : LuckData) {
        // Slot numbers must lie between 1 and kSlots, as they index the node arrays directly.
        const int k = row.slot - 1;
        finishes_[k]->setVisible(false);
        slices_[k]->setVisible(false);
        items_[k]->setVisible(true);
        items_[k]->setScale(kRestScale);
        if (auto image = std::dynamic_pointer_cast<ImageView>(items_[k]))
            image->setPicture(services_.engine.assets(), prizePicture(row.prize));
        std::string text = fmt::format("x{}", row.prize.amount);
        if (row.prize.prop == Prop::GunLevels) {
            const auto& gun = services_.data.getGunData(row.prize.index);
            // The first entry of the type is used as the gun's family, so 3 selects the third
            // class name. A gun without a type counts as family 1, and other values are clamped to
            // 1 to 4 to stay inside kClassNames.
            const int family = gun.type.empty() ? 1 : static_cast<int>(gun.type.front());
            text = fmt::format("{}\n{}", kClassNames[static_cast<std::size_t>(std::clamp(family, 1, 4) - 1)],
                               gun.name);
        }
        setWidgetText(*itemNums_[k], text);
    }
}

// Searches the table and not LuckData, from which the drawn row is already gone. The slot must
// belong to wheel id_, because the row found is dereferenced as it is.
const WheelPrize& DlgLottery::prizeOf(int slot) const {
    const auto& rows = services_.data.getLuckWinData(id_).rewardProbability;
    return *std::find_if(rows.begin(), rows.end(), [slot](const WheelPrize& r) { return r.slot == slot; });
}

std::string DlgLottery::prizePicture(const PropItem& item) const {
    const ProfileKeyRecord& key = services_.data.getPropConfig(item.prop);
    if (item.prop == Prop::GunLevels)
        return "CUI/NewUI/Weapon/" + key.itemPng.at(static_cast<std::size_t>(item.index - 1));
    if (item.prop == kVehicleRounds)
        return "CUI/NewUI/Vehicle/VehicleButtle.png";
    // Indices count from 1, and 0 stands for an item without one, so 0 and 1 both use the first
    // picture.
    const std::size_t slot = item.index > 0 ? static_cast<std::size_t>(item.index - 1) : 0;
    return "CUI/NewUI/Ready/" + (slot < key.itemPng.size() ? key.itemPng[slot] : std::string());
}

std::string DlgLottery::prizeName(const PropItem& item) const {
    const ProfileKeyRecord& key = services_.data.getPropConfig(item.prop);
    if (item.prop == Prop::GunLevels)
        return key.displayName(item.index);
    if (item.prop == Prop::Boosts)
        return fmt::format("{}道具 x{}", key.displayName(item.index), item.amount);
    return fmt::format("{} x{}", key.displayName(0), item.amount);
}

void DlgLottery::SetItemMoney() {
    setWidgetText(*labelNum_, fmt::format("可再抽{}次", LuckData.size()));
    if (LuckData.empty()) {
        start0_->setVisible(true);
        enable(start0_, false);
        if (glow_)
            glow_->setVisible(true);
    }
    // After the eighth spin pause_num is 9, so no further price is looked up and the price labels
    // keep their last state.
    if (pause_num > kSlots)
        return;
    const WheelPrice& pay =
        services_.data.getLuckWinData(id_).pay.at(static_cast<std::size_t>(pause_num - 1));
    // Currency 0 is free, 1 is gold and 2 is diamonds. diamonds_ is sought inside gold_, so gold_
    // is shown for both paid currencies.
    free_->setVisible(pay.currency == 0);
    startMoney_->setVisible(pay.currency != 0);
    gold_->setVisible(pay.currency != 0);
    diamonds_->setVisible(pay.currency == 2);
    setWidgetText(*startMoney_, fmt::format("{}", pay.price));
    setWidgetText(*updateMoney_, fmt::format("{}", kChangePrice));
}

void DlgLottery::refreshMoney() {
    screens_.play.init();
    services_.bus.send("PLAYupdate", WindowId::Menu, std::string());
}

void DlgLottery::spin() {
    // Besides a turn or reveal in progress, this turns away spins beyond the last slot and an
    // empty LuckData, on which GenResults would never return.
    if (!timer_.isIdle() || revealing_ || pause_num > kSlots || LuckData.empty())
        return;
    auto& props = *services_.props;
    const WheelPrice& pay =
        services_.data.getLuckWinData(id_).pay.at(static_cast<std::size_t>(pause_num - 1));
    // A free spin matches neither branch and goes straight on to Run.
    if (pay.currency == 1) {
        if (props.number("Label_Money") - pay.price < 0) {
            if (services_.general)
                services_.general->SetPrompt(1, [this](Result, std::optional<double>) { refreshMoney(); });
            return;
        }
        props.SaveProp_str("Label_Money", props.number("Label_Money") - pay.price);
        refreshMoney();
    } else if (pay.currency == 2) {
        if (props.number("Label_SpecialMoney") - pay.price < 0) {
            if (services_.general)
                services_.general->SetPromptEx(
                    Currency::Diamonds, pay.price,
                    [this, price = pay.price](Result answer, std::optional<double>) {
                        // The answer comes later than the tap, so the state is tested again: a
                        // spin begun in between would otherwise be restarted halfway. The price is
                        // captured by value, since the local pay is gone by then.
                        if (answer != Result::Done || !timer_.isIdle() || revealing_)
                            return;
                        auto& p = *services_.props;
                        p.SaveProp_str("Label_SpecialMoney", p.number("Label_SpecialMoney") - price);
                        refreshMoney();
                        Run();
                    });
            return;
        }
        props.SaveProp_str("Label_SpecialMoney", props.number("Label_SpecialMoney") - pay.price);
        refreshMoney();
    }
    Run();
    guideEvent(2, 1, 2);
    guideEvent(2, 1, 7);
    guideEvent(3, 1, 5);
}

int DlgLottery::GenResults(std::vector<WheelPrize>& rows, Random& random) {
    for (;;) {
        double w = 0;
        for (const WheelPrize& row : rows)
            w += row.weight;
        const double x = static_cast<double>(random.range(0, static_cast<std::int64_t>(10000 * w))) / 10000;
        double c = 0;
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            if (c <= x && x < c + it->weight) {
                // Copied out first, because erase invalidates the iterator.
                const int slot = it->slot;
                rows.erase(it);
                return slot;
            }
            c += it->weight;
        }
    }
}

// From angle 90 to slot 3 this gives 18000 - 90 + 90 = 18000, and the turn ends at 90 again, the
// centre of slot 3. From 90 to slot 1 it gives 17910 and ends at 0.
double DlgLottery::turnDistance(double angle, int slot) {
    return 18000 - std::fmod(angle, 360) + 45.0 * (slot - 1);
}

int DlgLottery::sliceAt(double angle) {
    const double b = std::fmod(angle, 360);
    for (int k = 1; k <= kSlots; ++k) {
        const double centre = 45.0 * (k - 1);
        // Sectors are 45 degrees wide around their centres: 100 lies between 67.5 and 112.5 and
        // gives slot 3. Slot 1 straddles the wrap at 360 and needs two ranges. The comparisons are
        // strict, so 22.5 gives 0, and tick then lights no slice.
        if (k == 1 ? (b > 0 && b < 22.5) || b > 337.5 : b > centre - 22.5 && b < centre + 22.5)
            return k;
    }
    return 0;
}

void DlgLottery::Run() {
    // The result is fixed before the first step of the turn, and its row leaves LuckData at once;
    // the animation only travels to it.
    drawn_ = GenResults(LuckData, random());
    playSound("sounds/Luck_s.mp3");
    auto& props = *services_.props;
    props.AddProp_str("Table_DailyTaskNum", 1, 5);
    props.SaveProp_str("LuckTimes", props.number("LuckTimes") + 1);
    distance_ = turnDistance(angle_, drawn_);
    speed_ = turned_ = 0;
    accelerating_ = true;
    // Nothing but the turn answers until the prize is presented and continued.
    setLive(false);
    timer_.start(0, [this](double) { tick(); });
}

// Speeds up by 1 degree per tick until more than half the distance is done, then slows by 1 per
// tick down to 10, a floor that keeps the wheel from stalling short of its goal. For 18000
// degrees, 134 ticks of speeding up cover 9045, slowing from 133 to 10 covers 8866, and the
// remaining 89 take eight steps of 10 and one of 9.
void DlgLottery::tick() {
    if (turned_ > distance_ / 2)
        accelerating_ = false;
    if (accelerating_)
        speed_ += 1;
    else
        speed_ = speed_ > 10 ? speed_ - 1 : 10;
    // The last step lands exactly on the drawn slot's angle.
    const double step = std::min(speed_, distance_ - turned_);
    turned_ += step;
    angle_ = std::fmod(angle_ + step, 360);
    const int lit = sliceAt(angle_);
    for (int k = 1; k <= kSlots; ++k) {
        // A slot already won has its SliceSign cleared, so the light passes over it without
        // showing.
        const bool on = k == lit && SliceSign[k - 1];
        slices_[k - 1]->setVisible(on);
        items_[k - 1]->setScale(on ? kLitScale : kRestScale);
    }
    trun_->setRotation(static_cast<float>(angle_));
    if (turned_ >= distance_)
        turnEnded();
}

void DlgLottery::turnEnded() {
    timer_.stop();
    // Raised before SetItemMoney runs, so that the labels show the price of the next spin.
    ++pause_num;
    const int s = drawn_;
    SliceSign[s - 1] = false;
    slices_[s - 1]->setVisible(false);
    items_[s - 1]->setVisible(false);
    finishes_[s - 1]->setVisible(true);
    // The prize is booked the moment the wheel stops on it: closing or leaving cannot lose a paid spin.
    const WheelPrize& prize = prizeOf(s);
    book(prize);
    SetItemMoney();
    // With the timer stopped, this flag takes over as the lock. The buttons stay disabled too,
    // because setLive(true) waits for onContinue.
    revealing_ = true;
    setWidgetText(*seekNode("Label_Name", reveal01_.get()), prizeName(prize.prize));
    if (auto image = seek<ImageView>("Image_Show", reveal01_.get()))
        image->setPicture(services_.engine.assets(), prizePicture(prize.prize));
    reveal01_->setVisible(true);
    reveal_.play();
}

// Sorts the prize by its index and prop: index 0 is a plain counter raised by the amount, Boosts
// raise one slot of a list, and what remains is handled as a gun.
void DlgLottery::book(const WheelPrize& row) {
    auto& props = *services_.props;
    const PropItem& item = row.prize;
    if (item.index == 0 && item.prop == kVehicleRounds) {
        props.SaveProp_str("Vehicle_Buttles", props.number("Vehicle_Buttles") + item.amount);
    } else if (item.index == 0) {
        const std::string& key = props.nameOf(item.prop);
        props.SaveProp_str(key, props.number(key) + item.amount);
        refreshMoney();
    } else if (item.prop == Prop::Boosts) {
        props.SaveProp_Id(Prop::Boosts, props.slot("Table_Prop", item.index) + item.amount, item.index);
    } else {
        // Winning the gun takes this wheel off the offered list, but id_ and LuckData stay as they
        // are, so its remaining slots can still be spun.
        ProfileList offered = props.list("LuckID");
        if (auto it = std::find(offered->begin(), offered->end(), static_cast<double>(id_));
            it != offered->end()) {
            offered->erase(it);
            std::sort(offered->begin(), offered->end());
            props.SaveProp_str("LuckID", offered);
        }
        // Only a gun at level 0 is set to level 1; one already owned keeps its level.
        if (props.slot("Table_Gunlevel", item.index) == 0)
            props.SaveProp_Id(Prop::GunLevels, 1, item.index);
        const int gun = item.index;
        // These four guns are also saved under slots 1 to 4 of ClassGuns: gun 6 goes to slot 3.
        if (gun == 2 || gun == 4 || gun == 6 || gun == 8)
            props.SaveProp_Id(Prop::ClassGuns, gun, gun / 2);
        screens_.play.setUnlockGunTimes();
    }
}

void DlgLottery::onContinue() {
    // A press before the reveal has finished is ignored, so the prize cannot be skipped past.
    if (!revealing_ || !reveal_.finished())
        return;
    revealing_ = false;
    playSound("sounds/Button.mp3");
    reveal01_->setVisible(false);
    setLive(true);
}

void DlgLottery::setLive(bool live) {
    // The start button also needs a spin and a prize left, while the other two follow live alone.
    enable(start_, live && pause_num <= kSlots && !LuckData.empty());
    enable(close_, live);
    enable(update_, live);
}

void DlgLottery::changeWheel() {
    // A change in mid-turn would replace id_ while drawn_ still names a slot of the old wheel, and
    // turnEnded would then book the prize of another wheel.
    if (!timer_.isIdle() || revealing_)
        return;
    playSound("sounds/Button.mp3");
    auto& props = *services_.props;
    if (props.number("Label_SpecialMoney") - kChangePrice < 0) {
        if (services_.general)
            services_.general->SetPromptEx(
                Currency::Diamonds, 5, [this](Result answer, std::optional<double>) {
                    if (answer != Result::Done)
                        return;
                    auto& p = *services_.props;
                    p.SaveProp_str("Label_SpecialMoney", p.number("Label_SpecialMoney") - kChangePrice);
                    refreshMoney();
                    newWheel();
                });
        return;
    }
    newWheel();
    props.SaveProp_str("Label_SpecialMoney", props.number("Label_SpecialMoney") - kChangePrice);
    refreshMoney();
}

void DlgLottery::newWheel() {
    auto& props = *services_.props;
    // Another wheel than the one on screen, whether a gun prize has taken that one off the list or not.
    std::vector<double> rest;
    for (double id : offeredWheels())
        if (static_cast<int>(id) != id_)
            rest.push_back(id);
    // With wheels 1, 2 and 3 offered and 2 on screen, rest is 1 and 3 and the pick is index 0 or
    // 1. If nothing else is offered the same wheel comes back, with all its slots restored by
    // showItem.
    const int next = rest.empty() ? id_
                                  : static_cast<int>(rest[static_cast<std::size_t>(
                                        random().range(0, static_cast<std::int64_t>(rest.size()) - 1))]);
    ProfileList offered = props.list("LuckID");
    std::sort(offered->begin(), offered->end());
    props.SaveProp_str("LuckID", offered);
    id_ = next;
    showItem(id_);
    if (glow_)
        glow_->setVisible(false);
    start0_->setVisible(false);
    enable(start_, true);
    // Has to follow showItem, which sets pause_num to 1 and refills LuckData, to show the first
    // price and the full count.
    SetItemMoney();
}

void DlgLottery::close() {
    if (!timer_.isIdle() || revealing_)
        return;
    playSound("sounds/PartnerSlide.mp3");
    // The window data is tried as each of the two types, and a callback runs only if its type
    // matches and it is set. Both come before the window is hidden.
    if (const auto* battle = dataAs<WheelFromBattle>(); battle && battle->whoCallBack)
        battle->whoCallBack();
    guideEvent(4, 6, 1);
    guideEvent(2, 1, 7);
    guideEvent(3, 1, 5);
    if (const CallOK* done = dataAs<CallOK>(); done && *done)
        (*done)();
    services_.windows->hide_window(WindowId::PrizeWheel);
}

} // namespace dl
