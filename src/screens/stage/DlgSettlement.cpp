/*
 * Shows a battle's result in timed stages and books it into the player's saved data. Updata()
 * takes the result, books the grade and the win and sets the screen to its starting state; stamp()
 * plays the grade, whose events reach onEmblem(), and from there landed() and dropPanel() lead to
 * startCount(). A timer then counts the figures up until credit() books them and handOff() opens
 * the next window. The flags dropped_, counting_ and left_ keep repeated events from running a
 * step twice.
 */
#include "screens/stage/DlgSettlement.h"

#include "battle/Battle.h"
#include "battle/BattleEntity.h"
#include "core/Audio.h"
#include "core/Shake.h"
#include "data/DataManager.h"
#include "data/WindowTable.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetValues.h"
#include "platform/Random.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "screens/stage/DlgProps.h"
#include "screens/stage/DlgUpgrade.h"
#include "screens/stage/DlgWeaponGiftBag.h"
#include "screens/stage/LoadoutBoosts.h"
#include "ui/GameUIManager.h"
#include "ui/TQArmatureAnimation.h"

#include <fmt/format.h>

#include <cmath>

namespace dl {

namespace {

constexpr std::array<const char*, 5> kStatLabels = {
    "Label_ShotTimes", "Label_HitCounts", "Label_HeadShotTimes", "Label_HeadShotStreak", "Label_KillNum"};
constexpr std::array<const char*, 5> kCareerKeys = {"Int_Shooting", "Int_Hit", "Int_Rifleman",
                                                    "Int_ContinuousRifleman", "Int_kill"};
constexpr std::array<const char*, 5> kGrades = {"s", "a", "b", "c", "d"};

constexpr float kDesignHeight = 640;
constexpr double kStampDelay = 1;
constexpr const char* kWinRibbon = "CUI/kit/ribbon_amber.png";
constexpr const char* kLossRibbon = "CUI/kit/ribbon_grey.png";
constexpr WidgetPicture::Insets kRibbonInsets{110, 0, 110, 0};
constexpr Vec2 kSparksLand{458, 449};

// Slots count from 1, so "s" gives 1 and "b" gives 3. An unknown rank falls into slot 5 together
// with "d", so the caller can subtract 1 and index without a check.
int gradeSlot(const std::string& rank) {
    for (size_t i = 0; i < kGrades.size(); ++i)
        if (rank == kGrades[i])
            return static_cast<int>(i) + 1;
    return 5;
}

} // namespace

DlgSettlement::DlgSettlement(WindowServices& services, TimerRegistry& timers, Battle& battle)
    : DlgEffectsbase(services, WindowId::StageResult), battle_(battle), timers_(timers),
      timer_(services.engine.scheduler(), timers) {
    reset();
}

// The timer stops before count_ is cleared, because its tick reads count_ without a check. emblem_
// and sparkle_ are dropped here; create() and landed() make new ones.
void DlgSettlement::reset() {
    DlgEffectsbase::reset();
    setBackdropAlpha(150);
    timer_.stop();
    count_.reset();
    booked_ = left_ = counting_ = dropped_ = false;
    riseSound_.reset();
    emblem_ = nullptr;
    sparks_.clear();
    if (shake_)
        shake_->shakeStop();
    shake_.reset();
    sparkle_ = nullptr;
}

// The emblem sits in the middle of its holder and sends its events to onEmblem(), which drives the
// rest of the sequence. Without the holder emblem_ stays null, and stamp() goes straight to the
// count.
void DlgSettlement::create() {
    DlgEffectsbase::create();
    createAnimation({{"Animation_guang", "Image_Animation01", "js_cjtx_1", "cg"}});
    if (auto holder = seekNode("Image_ShowGrade")) {
        emblem_ = TQBatchArmature::Create(services_.engine);
        emblem_->setPosition({holder->contentSize().width / 2, holder->contentSize().height / 2});
        holder->addChild(emblem_, 1);
        emblem_->setCall([this](const TQBatchArmature::Event& event) { onEmblem(event); });
    }
    RegBtn([this] {
        playSound("sounds/Button.mp3");
        if (sparkle_)
            sparkle_->setVisible(false);
        leaveBattle();
    });
}

void DlgSettlement::show() {
    DlgEffectsbase::show();
    guideEvent(1, 3, 9);
    lockButtons(true);
}

// A field that is absent or holds another type reads as 0, so callers need no check of their own.
double DlgSettlement::number(const FieldSource& fields, std::string_view name) const {
    const auto value = fields.field(name);
    if (!value)
        return 0;
    if (const double* d = std::get_if<double>(&*value))
        return *d;
    return 0;
}

// Cascading opacity makes a button's parts fade together with it when handOff() brings it in. Both
// show() and Updata() lock the buttons, so they are locked whichever of the two runs first.
void DlgSettlement::lockButtons(bool locked) {
    for (const char* name : {"btn_01", "btn_02"})
        if (auto button = seek<Widget>(name)) {
            button->setEnabled(!locked);
            button->setCascadesOpacity(true);
        }
}

// Meant to run once per battle: each call adds one to the grade count and spends the one-stage
// boosts again. The statistics and experience are only stored here; credit() books them after the
// count-up.
void DlgSettlement::Updata(const FieldSource& fields) {
    timer_.stop();
    booked_ = left_ = false;
    win_ = static_cast<int>(number(fields, "win_or_lost"));
    if (auto rank = fields.field("rank"); rank && std::holds_alternative<std::string>(*rank))
        rank_ = std::get<std::string>(*rank);
    for (size_t i = 0; i < kCareerKeys.size(); ++i)
        stats_[i] = number(fields, kCareerKeys[i]);
    level_ = std::max(1, static_cast<int>(number(fields, "Label_level")));
    experience_ = number(fields, "Label_Experience");
    gained_ = number(fields, "deathRrewardEXP");
    percentage_ = number(fields, "Percentage");
    const auto checkpoint = fields.field("Temporary_Checkpoint");
    const ProfileList* stage = checkpoint ? std::get_if<ProfileList>(&*checkpoint) : nullptr;
    // The id is taken only from a list that is present and not empty. Otherwise it is 0, which the
    // win branch below treats as no stage.
    const int stageId = stage && *stage && !(*stage)->empty() ? static_cast<int>((**stage)[0]) : 0;

    for (const char* label : kStatLabels)
        if (auto node = seekNode(label))
            setWidgetText(*node, "0");
    if (auto node = seekNode("Label_level"))
        setWidgetText(*node, fmt::format("LV.{}", level_));
    // The bar stands where the player's experience is until the count-up takes it on.
    if (auto bar = seekNode("Temporary_Experience"))
        setWidgetPercent(*bar, number(fields, "Temporary_Experience"));
    if (auto node = seekNode("Temporary_Label_SpecialMoney"))
        setWidgetText(*node, displayText(number(fields, "Temporary_Label_SpecialMoney")));

    PropManager& props = *services_.props;
    auto grades = props.list("AchievementGrade");
    if (grades) {
        // A short list is filled with zeros up to the slot: {2, 1} with rank "d" becomes {2, 1, 0,
        // 0, 1}.
        const size_t slot = static_cast<size_t>(gradeSlot(rank_));
        if (grades->size() < slot)
            grades->resize(slot, 0);
        (*grades)[slot - 1] += 1;
        props.SaveProp_str("AchievementGrade", grades);
    }

    const bool won = win_ == 1;
    if (auto title = seekNode("Label_Title"))
        setWidgetText(*title, won ? "战斗胜利" : "战斗失败");
    // A win hangs the warm ribbon, a loss the cold one.
    if (auto ribbon = seek<ImageView>("Image_HeadSuccess"))
        ribbon->setPicture(services_.engine.assets(), won ? kWinRibbon : kLossRibbon, kRibbonInsets);
    if (auto glow = seekNode("Image_Animation01"))
        glow->setVisible(won);
    if (won) {
        auto gameWin = props.list("Table_GameWin");
        if (gameWin) {
            if (gameWin->size() < 2)
                gameWin->resize(2, 0);
            (*gameWin)[1] = 1;
            props.SaveProp_str("Table_GameWin", gameWin);
        }
        if (stageId > 0 && stageId < 9000)
            props.SaveProp_str("bool_Showwjzp", true);
    }
    if (services_.audio)
        services_.audio->playMusic(won ? "sounds/EndWin.mp3" : "sounds/EndLost.mp3", false);

    // The statistics wait above the screen until the grade has landed.
    if (auto panel = seekNode("Panel")) {
        // Actions left from an earlier result are stopped first, as they would go on moving the
        // panel. It then waits one design height up, and dropPanel() brings it down to 0.
        panel->stopAllActions();
        panel->setPosition({0, kDesignHeight});
    }
    if (auto results = seekNode("BitmapLabel_Results")) {
        setWidgetText(*results,
                      fmt::format("您已经击败 {}% 的玩家", static_cast<int>(std::floor(percentage_))));
        results->stopAllActions();
        results->setOpacity(0);
    }
    spendOneStageBoosts(props);
    lockButtons(true);
    for (const char* name : {"btn_01", "btn_02"})
        if (auto button = seekNode(name)) {
            button->stopAllActions();
            button->setOpacity(0);
        }
    stamp();
}

// Plays the grade after a delay of one second. Without an emblem no landing event can come, so the
// count is started from here.
void DlgSettlement::stamp() {
    if (!emblem_) {
        startCount();
        return;
    }
    // Step 1 stamps the letter and reports its landing; step 2, beneath it, is the letter at rest.
    emblem_->TQRegistered({{{"Animation_a2", "js_cjtx", rank_ + "2", true}},
                           {{"Animation_a1", "js_cjtx", rank_ + "1", false}}});
    emblem_->setindex(1);
    emblem_->init();
    dropped_ = false;
    emblem_->stopAllActions();
    emblem_->runAction(
        act::sequence(act::delay(kStampDelay), act::call([this] { emblem_->PlayAnimation(); })));
}

// A named frame means the letter has hit, with "frameS1" for the S grade, and other names are
// ignored. Complete means a movement has ended. landed() starts a second animation, so Complete
// may come more than once, and dropped_ lets only the first one drop the panel.
void DlgSettlement::onEmblem(const TQBatchArmature::Event& event) {
    if (const auto* name = std::get_if<std::string>(&event)) {
        if (*name == "frameS1" || *name == "frame")
            landed(*name == "frameS1");
        return;
    }
    if (std::get<MovementEvent>(event) == MovementEvent::Complete && !dropped_) {
        dropped_ = true;
        dropPanel();
    }
}

void DlgSettlement::landed(bool s) {
    playSound("sounds/EndScore.mp3");
    auto holder = seekNode("Image_ShowGrade");
    if (shake_)
        shake_->shakeStop();
    shake_ =
        Shake::shake(services_.engine.scheduler(), timers_, {{s ? 25.f : 20.f, s ? 25.f : 20.f}, 1, 10, 21});
    shake_->shakeStart(emblem_);
    emblem_->setindex(2);
    emblem_->PlayAnimation();
    auto& particles = services_.engine.service<ParticleFactory>();
    const Size size = holder->contentSize();
    const Vec2 centre{size.width / 2, size.height / 2};
    // An S keeps its sparkle until the screen is left.
    if (s) {
        if (!sparkle_) {
            sparkle_ = particles.create("Particles/sabcd_s.plist");
            holder->addChild(sparkle_, 2);
        }
        sparkle_->setPosition(centre);
        sparkle_->setVisible(true);
    }
    auto burst = particles.create("Particles/fei_lizi_1.plist");
    burst->setPosition(centre);
    burst->setScale(2);
    holder->addChild(burst, 3);
    burst->runAction(act::sequence(act::delay(1.5), act::removeSelf()));
    // Sparks wait hidden by the grade until the statistics have dropped in.
    Random& random = battle_.context().decoration;
    const int sparks = static_cast<int>(random.range(8, 12));
    counting_ = false;
    sparks_.clear();
    for (int i = 1; i <= sparks; ++i) {
        auto spark = particles.create("Particles/fei_lizi_2.plist");
        // The starting points spread up to 100 each way: x from 819 to 1019 and y from 242 to 442.
        spark->setPosition({919 + static_cast<float>(random.range(-100, 100)),
                            342 + static_cast<float>(random.range(-100, 100))});
        spark->setScale(0.5f);
        spark->setVisible(false);
        widget()->addChild(spark, 20);
        // The wait grows with the spark's number, so they leave one after another: the first waits
        // 0.1 to 0.2 seconds, the tenth 1 to 2.
        sparks_.emplace_back(spark, i * static_cast<double>(random.range(1, 2)) / 10);
    }
}

void DlgSettlement::dropPanel() {
    // Once the statistics are in, the sparks fly to the experience bar; the first to arrive starts the count.
    auto fly = [this] {
        for (const auto& [spark, wait] : sparks_) {
            // The callback takes a raw pointer so that an action run by the spark does not itself
            // hold the spark. After sparks_ is cleared below, the parent widget keeps each spark
            // alive until removeSelf() takes it off.
            ParticleSystem* raw = spark.get();
            raw->stopAllActions();
            raw->runAction(act::sequence(act::delay(wait), act::show(), act::moveTo(0.4, kSparksLand),
                                         act::call([this, raw] {
                                             // The spark stops emitting on arrival, and the second
                                             // that follows gives the particles already out time
                                             // to fade before it is removed.
                                             raw->stop();
                                             if (!counting_) {
                                                 counting_ = true;
                                                 startCount();
                                             }
                                         }),
                                         act::delay(1), act::removeSelf()));
        }
        // Without sparks the count starts at once.
        if (sparks_.empty() && !counting_) {
            counting_ = true;
            startCount();
        }
        sparks_.clear();
    };
    if (auto results = seekNode("BitmapLabel_Results"))
        results->runAction(act::sequence(act::delay(0.5), act::fadeIn(0.5)));
    auto panel = seekNode("Panel");
    if (!panel) {
        fly();
        return;
    }
    panel->runAction(
        act::sequence(act::ease(Ease::InExpo, act::moveTo(0.5, {0, 0})), act::call(std::move(fly))));
}

// Must run once per result, because it adds the whole gained experience to the daily table at
// once, ahead of the climbing display. counting_ sees to that when several sparks arrive.
void DlgSettlement::startCount() {
    const DataManager& data = services_.data;
    const auto& levels = data.getAllPlaylevel();
    // The last key is taken as the highest level there is; with an empty table the player's
    // current level stands in for it.
    const int last = levels.empty() ? level_ : levels.rbegin()->first;
    count_.emplace(stats_, experience_, gained_, level_, last,
                   [&data](int level) { return data.getLevelID(level).levelExp; });
    PropManager& props = *services_.props;
    if (auto daily = props.list("Table_DailyTaskNum")) {
        if (daily->size() < 7)
            daily->resize(7, 0);
        (*daily)[1] += gained_;
        props.SaveProp_str("Table_DailyTaskNum", daily);
    }
    if (services_.audio)
        if (SoundHandle h = services_.audio->playSound("sounds/EndRise.mp3", true))
            riseSound_ = h;
    timer_.start(0.01, [this](double) {
        // The tick that ends the count skips showCount(), so credit() draws the final values
        // itself. Booking comes before handOff(), which opens the next window and lets the buttons
        // come back.
        if (!count_->tick()) {
            timer_.stop();
            if (riseSound_ && services_.audio)
                services_.audio->stopSound(*riseSound_);
            riseSound_.reset();
            credit();
            handOff();
            return;
        }
        showCount();
    });
}

void DlgSettlement::showCount() {
    const double shots = stats_[0];
    for (size_t i = 0; i < kStatLabels.size(); ++i) {
        auto node = seekNode(kStatLabels[i]);
        if (!node)
            continue;
        const double counted = count_->stat(static_cast<int>(i)).counted;
        std::string text = std::to_string(static_cast<long long>(std::floor(counted)));
        // Hits and head shots also show their share of the shots. It is measured against the final
        // number of shots, so it climbs with the count: 10 hits of 40 shots read 25%. With no
        // shots the share is left out, which also avoids dividing by zero.
        if ((i == 1 || i == 2) && shots > 0)
            text += fmt::format("  ({}%)", static_cast<int>(std::floor(counted / shots * 100)));
        setWidgetText(*node, text);
    }
    if (auto bar = seekNode("Temporary_Experience"))
        setWidgetPercent(*bar, count_->barPercent());
    if (auto label = seekNode("Label_level"))
        setWidgetText(*label, fmt::format("LV.{}", count_->level()));
}

// Adds the counted statistics to the career totals, but overwrites level and experience, since the
// count started from the player's existing values and already includes them.
void DlgSettlement::credit() {
    showCount();
    PropManager& props = *services_.props;
    for (size_t i = 0; i < kCareerKeys.size(); ++i)
        props.SaveProp_str(kCareerKeys[i],
                           props.number(kCareerKeys[i]) + count_->stat(static_cast<int>(i)).counted);
    props.SaveProp_str("Label_level", static_cast<double>(count_->level()));
    props.SaveProp_str("Label_Experience", count_->experience().counted);
    if (auto daily = props.list("Table_DailyTaskNum")) {
        if (daily->size() < 7)
            daily->resize(7, 0);
        (*daily)[0] += std::floor(count_->stat(4).counted);
        // This entry keeps the best head-shot percentage: 10 in 40 shots gives 25, which replaces
        // a 20 but not a 30.
        if (stats_[0] > 0)
            (*daily)[6] = std::max((*daily)[6], count_->stat(2).counted / stats_[0] * 100);
        props.SaveProp_str("Table_DailyTaskNum", daily);
    }
    props.SaveProp_str("int_Day_Endless_Times", props.number("int_Day_Endless_Times") + 1);
    services_.play->init();
    booked_ = true;
}

// The button handler and exitToArmoury() both come through here, and left_ lets the battle be left
// only once per result. Updata() and reset() clear the flag again.
void DlgSettlement::leaveBattle() {
    if (left_)
        return;
    left_ = true;
    battle_.leave();
}

// The battle is left while its windows are still up, then they are hidden. Saving comes last, so
// it takes in whatever the steps before it changed.
void DlgSettlement::exitToArmoury() {
    // Leaving through a new weapon forgets the sparkle; the next S makes a new one.
    if (sparkle_) {
        sparkle_->removeFromParent();
        sparkle_ = nullptr;
    }
    leaveBattle();
    services_.windows->hide_window(WindowId::Hud);
    services_.windows->hide_window(WindowId::StageResult);
    services_.props->AllSaveProp();
}

void DlgSettlement::handOff() {
    // The level-up follows the reward or the offer; only its new-weapon path leaves this screen.
    std::function<void()> next = [] {};
    if (count_->levelled()) {
        // Both levels are copied now, because count_ and level_ may hold another result by the
        // time the continuation runs.
        const int reached = count_->level(), before = level_;
        next = [this, reached, before] {
            services_.windows->show_window(WindowId::LevelUp,
                                           LevelUpData{reached, before, [this] { exitToArmoury(); }});
        };
    }
    // A win goes to the reward window and any other result to the weapon offer. Both receive next,
    // which does nothing when no level was gained.
    if (win_ == 1) {
        const auto& checkpoint = services_.play->Temporary_Checkpoint();
        const int config = checkpoint.size() > 1 ? static_cast<int>(checkpoint[1]) : 0;
        services_.windows->show_window(WindowId::StageReward, StageRewardData{config, next});
    } else {
        services_.windows->show_window(WindowId::WeaponOffer, WeaponOfferData{next});
    }
    // The buttons come in once the result is booked, so leaving early cannot lose the stage's experience.
    for (const char* name : {"btn_01", "btn_02"})
        if (auto button = seek<Widget>(name)) {
            // The fade starts from zero after 0.5 seconds and takes 0.8, and only then is the
            // button enabled, so no press counts for the first 1.3 seconds.
            button->setOpacity(0);
            button->runAction(act::sequence(act::delay(0.5), act::fadeIn(0.8),
                                            act::call([button] { button->setEnabled(true); })));
        }
}

} // namespace dl
