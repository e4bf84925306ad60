/*
 * Draws one stage of the map and animates its changes of state. The stored mode list decides the
 * look: setCheckpointIDMode writes a slot if given a mode, then sets the parts to match and saves.
 * IniterWay lays the arrows from the previous stage, and has to run before the calls that light
 * them. Initer builds the armatures when a stage is first shown open, so Clear has a burst to play
 * only after that. Clear and New are the animated steps, and both report through a callback.
 */
#include "screens/menu/MapMarker.h"

#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Lookup.h"
#include "engine/widget/WidgetValues.h"
#include "player/PropManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace dl {

namespace {

constexpr const char* kModesKey = "Table_CheckpointMode";
constexpr const char* kSeenKey = "Table_CheckpointTime";
constexpr const char* kFolder = "CUI/NewUI/Menu/";
constexpr const char* kArrowUnlit = "CUI/NewUI/Menu/arrows2.png";
constexpr const char* kArrowLit = "CUI/NewUI/Menu/arrows1.png";
constexpr const char* kEffects = "js_cjtx";
// Seconds over which the blood picture goes from invisible to full.
constexpr double kBloodHour = 3600;
constexpr Vec2 kClearedNumberAt{0, 60};

struct TypeLook {
    const char* label;
    const char* icon;
};
// Indexed by stageType minus one, so the order must follow the numbers that function returns.
constexpr TypeLook kTypes[] = {{"歼灭战", "Warzone_001.png"},
                               {"坚守战", "Warzone_002.png"},
                               {"BOSS战", "Warzone_003.png"},
                               {"奖励战", "Warzone_004.png"}};

// Only queues the fade and returns; fades on different nodes overlap, and none reports its end.
void fade(Node& node, double wait, double seconds, bool in) {
    node.runAction(act::sequence(act::delay(wait), in ? act::fadeIn(seconds) : act::fadeOut(seconds)));
}

} // namespace

// Gives 1 to 4, or 0 for a raid type without a look of its own. A record with no raid type counts
// as Normal: won by kills it is type 1, won any other way type 2.
int stageType(const StageRecord& record) {
    switch (record.raidType.value_or(RaidType::Normal)) {
    case RaidType::Normal:
        return record.winMode == WinMode::Kills ? 1 : 2;
    case RaidType::Boss:
        return 3;
    case RaidType::Bonus:
        return 4;
    default:
        return 0;
    }
}

// The looked-up parts are used without checks, so the layout node must contain them all. The
// armatures aren't built here and stay null until Initer.
MapMarker::MapMarker(Services services, int stage, const StageRecord& record, std::shared_ptr<Node> node)
    : services_(std::move(services)), id_(stage), record_(record), node_(std::move(node)) {
    region_ = childWidget<CheckBox>(*node_, "CheckBox_Region");
    animation_ = childWidget<CheckBox>(*node_, "CheckBox_Animation");
    blood_ = childWidget(*node_, "Image_Blood");
    complete_ = childWidget(*node_, "Image_Complete");
    completeLabel_ = childWidget(*complete_, "BitmapLabel");
    typeLabel_ = childWidget(*node_, "BitmapLabel");
    numberLabel_ = childWidget(*node_, "BitmapLabel_Guan");
    icon_ = childWidget(*node_, "Image_Icon");
    iconImage_ = childWidget(*icon_, "Image");
    region_->setScale(1.5f);
    setWidgetText(*completeLabel_, "已收复");

    auto& assets = services_.engine.assets();
    // Set before measuring, because the size is read from the region just below. These pictures
    // also remain if the stage type is 0, when setCheckpointIDAttribute returns early.
    region_->setPictures(assets, regionPicture(1), regionPicture(2), regionPicture(2));
    width_ = region_->contentSize().width / 2;
    height_ = region_->contentSize().height / 2;
    // A radius a little inside the half diagonal: a region of 120 by 160 has halves 60 and 80, a
    // half diagonal of 100 and so 95 here. IniterWay uses it to keep the arrows clear of the
    // region.
    vector_ = 0.95f * std::sqrt(width_ * width_ + height_ * height_);
    blood_->setVisible(false);
    complete_->setVisible(false);

    // Without a map point the offset stays zero and position_ keeps the value it began with.
    Vec2 offset{0, 0};
    if (record_.mainPonit) {
        offset = {static_cast<float>(record_.mainPonit->emblemOffset.x),
                  static_cast<float>(record_.mainPonit->emblemOffset.y)};
        position_ = {static_cast<float>(record_.mainPonit->position.x),
                     static_cast<float>(record_.mainPonit->position.y)};
    }
    node_->setAnchor({0.5f, 0.5f});
    node_->setPosition(position_);
    // The emblem and its two labels follow the offset, while the region and the cleared and blood
    // pictures stay centred on the node.
    animation_->setPosition(offset);
    typeLabel_->setPosition(offset + Vec2{0, -80});
    numberLabel_->setPosition(offset + Vec2{0, 80});
    setWidgetText(*numberLabel_, fmt::format("第{}关", id_));
    region_->setPosition({0, 0});
    complete_->setPosition({0, 0});
    blood_->setPosition({0, 0});
    setCheckpointIDAttribute();
    node_->setVisible(true);
}

// Suffix 1 is the normal picture, 2 serves the other two checkbox states and 3 is the cleared one.
// With no map point, suffix 3 gives "CUI/NewUI/Menu/Area_1_003.png".
std::string MapMarker::regionPicture(int suffix) const {
    const std::string prefix = record_.mainPonit ? record_.mainPonit->prefix : "Area_1_00";
    return fmt::format("{}{}{}.png", kFolder, prefix, suffix);
}

// A slot holding 0 counts as Locked; any other number is cast as it stands.
StageMode MapMarker::getMode() const {
    const auto& modes = *services_.props.list(kModesKey);
    const int mode = slotInt(modes, id_);
    return mode == 0 ? StageMode::Locked : static_cast<StageMode>(mode);
}

std::uint8_t MapMarker::bloodOpacity() const {
    return blood_->opacity();
}

// Runs from the constructor and again from Initer, when main_ exists and its movement can start
// too: type 3 plays "kl_3".
void MapMarker::setCheckpointIDAttribute() {
    const int type = stageType(record_);
    if (type < 1)
        return;
    const TypeLook& look = kTypes[type - 1];
    setWidgetText(*typeLabel_, look.label);
    if (auto image = std::dynamic_pointer_cast<ImageView>(iconImage_))
        image->setPicture(services_.engine.assets(), std::string(kFolder) + look.icon);
    region_->setPictures(services_.engine.assets(), regionPicture(getMode() == StageMode::Cleared ? 3 : 1),
                         regionPicture(2), regionPicture(2));
    if (main_)
        main_->animation().play(fmt::format("kl_{}", type));
}

void MapMarker::IniterWay(const MapMarker& previous) {
    const Vec2 p = previous.position_;
    const Vec2 delta = position_ - p;
    const float distance = std::hypot(delta.x, delta.y);
    float remaining = (distance - vector_) * 1.6f;
    // Stages too close together get no arrows. Past this point remaining is above zero, so the
    // divisions below are sound and the steps have a length.
    if (remaining <= vector_)
        return;
    // A path to the right has angle 0 and gives 270; a path straight up has angle 90 and gives
    // 180.
    const float rotation =
        270.0f - static_cast<float>(std::atan2(delta.y, delta.x) * 180.0 / std::numbers::pi);
    const Vec2 step = delta * (50.0f / remaining);
    const float stepLength = std::hypot(step.x, step.y);
    Vec2 q{previous.width_ * delta.x / remaining, previous.height_ * delta.y / remaining};
    auto& assets = services_.engine.assets();
    while (vector_ < remaining) {
        auto arrow = Sprite::create(assets, kArrowUnlit);
        arrow->setPosition(q - delta * 1.3f);
        arrow->setRotation(rotation);
        node_->addChild(arrow);
        arrows_.push_back(arrow);
        q = q + step;
        remaining -= stepLength;
    }
}

// Each effect is a child of animation_, centred on it, so hiding animation_ hides them all. An
// empty movement leaves the armature idle.
std::shared_ptr<Armature> MapMarker::makeEffect(const std::string& movement, int z) {
    auto& cache = services_.engine.service<ArmatureCache>();
    auto armature = cache.create(kEffects);
    armature->setPosition({animation_->contentSize().width / 2, animation_->contentSize().height / 2});
    animation_->addChild(armature, z);
    if (!movement.empty())
        armature->animation().play(movement);
    return armature;
}

// Reached each time the open look is applied, so built_ keeps a second set of armatures from being
// added. By z order the scan lies lowest, the emblem and burst above it and the cross on top.
void MapMarker::Initer() {
    if (built_)
        return;
    main_ = makeEffect("", 2);
    burst_ = makeEffect("", 2);
    burst_->setVisible(false);
    cross_ = makeEffect("", 3);
    cross_->setVisible(false);
    scan_ = makeEffect("rx_2", 0);
    // The scan appears once the cross's movement, started at the end of New, reports anything but
    // its start, and only if the stage is still open. The callback holds a bare this, so the
    // marker must outlive the armature's playing.
    cross_->animation().setMovementEventCallFunc([this](Armature&, MovementEvent type, const std::string&) {
        if (type != MovementEvent::Start && getMode() == StageMode::Open && scan_)
            scan_->setVisible(true);
    });
    // Must follow the creation of main_, or its movement wouldn't start here.
    setCheckpointIDAttribute();
    // Allows one burst; Clear uses it up.
    burstPending_ = true;
    built_ = true;
}

void MapMarker::showLit(bool lit) {
    auto& assets = services_.engine.assets();
    for (auto& arrow : arrows_)
        arrow->setPicture(assets, lit ? kArrowLit : kArrowUnlit);
}

void MapMarker::saveModes() const {
    services_.props.SaveProp_str(kModesKey, services_.props.list(kModesKey));
}

// Without a mode this only redraws from the stored one. With one, the list is changed in place:
// for stage 5 and a list of 3, it grows to 5 with slots filled with 1, and index 4 takes the mode.
void MapMarker::setCheckpointIDMode(std::optional<StageMode> mode) {
    if (mode) {
        auto& modes = *services_.props.list(kModesKey);
        if (modes.size() < static_cast<std::size_t>(id_))
            modes.resize(static_cast<std::size_t>(id_), 1);
        modes[static_cast<std::size_t>(id_) - 1] = static_cast<double>(*mode);
    }
    const StageMode current = getMode();
    // The armatures may not exist yet, since a locked or cleared stage never needs Initer.
    auto stopEffects = [this] {
        if (scan_)
            scan_->setVisible(false);
        if (cross_)
            cross_->setVisible(false);
        if (main_)
            main_->animation().stop();
    };
    switch (current) {
    case StageMode::Locked:
        node_->setVisible(true);
        region_->setVisible(true);
        region_->setTouchEnabled(false);
        animation_->setVisible(true);
        animation_->setTouchEnabled(false);
        typeLabel_->setVisible(true);
        blood_->setVisible(false);
        complete_->setVisible(false);
        icon_->setVisible(true);
        showLit(false);
        stopEffects();
        break;
    case StageMode::Open:
        node_->setVisible(true);
        region_->setVisible(true);
        region_->setTouchEnabled(true);
        animation_->setVisible(true);
        animation_->setTouchEnabled(true);
        typeLabel_->setVisible(true);
        blood_->setVisible(true);
        complete_->setVisible(false);
        icon_->setVisible(false);
        showLit(true);
        Initer();
        // Initer does nothing on later calls, and stopEffects may have halted the emblem in
        // between, so it is started again here.
        if (main_)
            main_->animation().play(fmt::format("kl_{}", stageType(record_)));
        // Sets the opacity from the time since the first opening, so each redraw of an open stage
        // brings it up to date.
        setBlood();
        break;
    case StageMode::Cleared:
        node_->setVisible(true);
        region_->setVisible(true);
        region_->setTouchEnabled(false);
        region_->setPictures(services_.engine.assets(), regionPicture(3), regionPicture(2), regionPicture(2));
        animation_->setVisible(false);
        animation_->setTouchEnabled(false);
        typeLabel_->setVisible(false);
        blood_->setVisible(false);
        complete_->setVisible(true);
        icon_->setVisible(false);
        showLit(true);
        stopEffects();
        // The emblem is hidden now, so the number leaves its offset place for a fixed one.
        numberLabel_->setPosition(kClearedNumberAt);
        break;
    // The icon and the arrows aren't touched: they are children of node_ and vanish with it.
    case StageMode::Hidden:
        node_->setVisible(false);
        region_->setVisible(false);
        region_->setTouchEnabled(false);
        animation_->setVisible(false);
        animation_->setTouchEnabled(false);
        typeLabel_->setVisible(false);
        blood_->setVisible(false);
        complete_->setVisible(false);
        break;
    }
    saveModes();
}

// The first opening stores the current time, and opacity grows from there: after 1800 seconds,
// 1800 / (3600 / 255) is 127.5, floored to 127. Since the time is in the profile, the count goes
// on between runs.
void MapMarker::setBlood() {
    if (getMode() != StageMode::Open) {
        blood_->setOpacity(0);
        return;
    }
    auto& seen = *services_.props.list(kSeenKey);
    // New slots hold 0, which means "not opened yet" below.
    if (seen.size() < static_cast<std::size_t>(id_))
        seen.resize(static_cast<std::size_t>(id_), 0);
    // A reference into the list, so it has to be taken after the resize, which may move the
    // elements.
    double& first = seen[static_cast<std::size_t>(id_) - 1];
    const auto now = static_cast<double>(services_.now());
    if (first == 0)
        first = now;
    // A clock set back gives 0 and a long absence stops at the hour, which keeps the result within
    // a byte.
    const double elapsed = std::clamp(now - first, 0.0, kBloodHour);
    blood_->setOpacity(static_cast<std::uint8_t>(std::floor(elapsed / (kBloodHour / 255))));
    services_.props.SaveProp_str(kSeenKey, services_.props.list(kSeenKey));
}

// The full run fades the region out by 0.6 s, switches the stage to Cleared while nothing of the
// region shows, then fades the new look in from 1.1 s to 2.1 s and calls done. The cleared mode is
// saved at the switch, not at the start.
void MapMarker::Clear(std::function<void()> done) {
    fade(*typeLabel_, 0.5, 2, false);
    if (main_)
        main_->setVisible(false);
    if (burst_)
        burst_->setVisible(true);
    // A marker whose armatures were never built takes this way too. done then runs before Clear
    // returns.
    if (!burstPending_ || !burst_) {
        // Cleared before in this run: only the label fades; the mode stays as the profile has it.
        if (done)
            done();
        return;
    }
    // Reset before the animation starts, so another Clear during it takes the short way.
    burstPending_ = false;
    scan_->setVisible(false);
    burst_->animation().play("tu_biao");
    services_.playSound("sounds/raid_boom.mp3");
    fade(*numberLabel_, 0.1, 0.5, false);
    fade(*burst_, 0.1, 0.5, false);
    region_->runAction(
        act::sequence(act::delay(0.1), act::fadeOut(0.5), act::call([this, done = std::move(done)] {
                          setCheckpointIDMode(StageMode::Cleared);
                          // Switching the mode made these parts visible at whatever opacity they
                          // had; zero lets them rise together with the region.
                          complete_->setOpacity(0);
                          completeLabel_->setOpacity(0);
                          numberLabel_->setOpacity(0);
                          fade(*complete_, 0.5, 1, true);
                          fade(*completeLabel_, 0.5, 1, true);
                          fade(*numberLabel_, 0.5, 1, true);
                          numberLabel_->setPosition(kClearedNumberAt);
                          burst_->setVisible(false);
                          region_->runAction(act::sequence(act::delay(0.5), act::fadeIn(1), act::call(done)));
                      })));
}

// Lights the path arrow by arrow, then plays the cross. It doesn't write the mode: the scan hidden
// here returns after the cross only if the stored mode is Open by then, so the caller has to set
// it.
void MapMarker::New(std::function<void()> done) {
    if (scan_)
        scan_->setVisible(false);
    if (main_)
        main_->setVisible(true);
    // Shared by the path with arrows and the one without, so the cross and done follow in both.
    auto finish = [this, done = std::move(done)] {
        if (main_)
            main_->setVisible(true);
        if (cross_) {
            cross_->setVisible(true);
            cross_->animation().play("rx_1");
        }
        if (done)
            done();
    };
    showLit(false);
    const auto n = arrows_.size();
    // With no arrows there is nothing to wait for, and done runs before New returns.
    if (n == 0) {
        finish();
        return;
    }
    auto& assets = services_.engine.assets();
    for (std::size_t i = 0; i < n; ++i) {
        auto arrow = arrows_[i];
        // Spreads the arrows evenly over one second whatever their number: four light at 0.25,
        // 0.5, 0.75 and 1 s.
        const double at = static_cast<double>(i + 1) / static_cast<double>(n);
        // The last arrow lights a second after the start, and the stage is open from that moment.
        std::vector<ActionPtr> steps{act::delay(at),
                                     act::call([arrow, &assets] { arrow->setPicture(assets, kArrowLit); })};
        // Only the last arrow carries the finish, so it runs once and after every arrow is lit.
        if (i + 1 == n)
            steps.push_back(act::call(finish));
        arrow->runAction(act::sequence(std::move(steps)));
    }
}

} // namespace dl
