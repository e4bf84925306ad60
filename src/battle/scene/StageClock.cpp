/*
 * Drives a stage from a one-second tick that works through private copies of the stage's waves,
 * tips, kill targets and maps. begin() fills those lists and startTicking() sets the tick going;
 * gameUpdata() then checks loss, releases what is due, starts a phase change when the kill target
 * is met and checks the win. Phase changes and the slow motion run as actions on the scene's
 * layers, not on the tick, and share the flag SlowMotion_ing. gameResult() stops the tick and
 * polls that flag before it hands the verdict to the controller.
 */
#include "battle/scene/StageClock.h"

#include "battle/controller/GameSenceManager.h"
#include "battle/scene/GameFireSence.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "platform/Random.h"

#include <cmath>

namespace dl {

StageClock::StageClock(GameFireSence& scene, Engine& engine, TimerRegistry& timers)
    : scene_(scene), engine_(engine), tick_(engine.scheduler(), timers), poll_(engine.scheduler(), timers) {
}

// The lists are copied because play consumes them, but the record itself is kept by pointer and
// must outlive the stage, until gameOut() lets go of it.
void StageClock::begin(int stage, int kind, const StageRecord& record) {
    fubenID = stage;
    fuben_Type = kind;
    record_ = &record;
    m_fubenTime = 0;
    m_fubenTime_befor = 0;
    fubenHp = 100;
    verdict_.reset();
    segments_.assign(record.times.begin(), record.times.end());
    nextTarget_.assign(record.nextTarget.begin(), record.nextTarget.end());
    nextMap_.assign(record.NextMapID.begin(), record.NextMapID.end());
    tips_.assign(record.tips_times.begin(), record.tips_times.end());
}

void StageClock::startTicking() {
    // A running tick is left alone, so a repeated call does not restart the second under way.
    if (tick_.isIdle())
        tick_.start(1, [this](double) { gameUpdata(); });
}

int StageClock::kills() const {
    return controller_ ? controller_->get_destroy_monster_num() : 0;
}

void StageClock::gameUpdata() {
    if (!record_ || !controller_)
        return;
    // Loss is tested before the win, so life 0 in the same second as the winning kill still loses.
    if (fubenHp <= 0) {
        gameResult(2);
        return;
    }
    // Warnings count from the start of the stage; waves and tips below count from the start of the
    // segment.
    for (const auto& warning : record_->warm)
        if (warning.second == m_fubenTime) {
            controller_->waringEff(warning.sound);
            break;
        }
    // With a segment begun at second 47, a wave set for second 5 comes at 52. Only the front entry
    // is compared, and by equality, so the entries of a segment need strictly rising seconds.
    const int t = m_fubenTime - m_fubenTime_befor;
    if (!segments_.empty() && !segments_.front().empty() && segments_.front().front().second == t) {
        // Taken by value, since the erase on the next line would leave a reference pointing at
        // another entry or at none.
        const WaveEntry wave = segments_.front().front();
        segments_.front().erase(segments_.front().begin());
        controller_->manager_monster(wave);
    }
    if (!tips_.empty() && !tips_.front().empty() && tips_.front().front().second == t) {
        const int monster = tips_.front().front().id;
        tips_.front().erase(tips_.front().begin());
        controller_->showIntroduction(monster);
    }
    // The target stays at the front until switchSegment() runs at the end of the transition.
    // Without the flag, each tick in between would start the transition again.
    if (!nextTarget_.empty() && kills() >= nextTarget_.front() && !SlowMotion_ing) {
        if (!nextMap_.empty())
            senceChange();
        else
            TimeChange();
    }
    bool won = false;
    switch (record_->winMode) {
    case WinMode::Kills:
        won = kills() >= record_->winModeValue;
        break;
    case WinMode::Survival:
        won = m_fubenTime >= record_->winModeValue;
        break;
    case WinMode::Bosses:
        won = controller_->get_destroy_boss_num() >= record_->winModeValue;
        break;
    }
    if (won)
        gameResult(1);
    ++m_fubenTime;
}

void StageClock::senceChange() {
    // Jolt offsets come out first, so that they do not mix with the absolute moves that follow.
    scene_.jolts().clear();
    SlowMotion_ing = true;
    const MapRecord* map = scene_.m_mapData();
    for (const auto& go : map->goTipPoint)
        controller_->create_GO_Tip(go.position, go.picture, go.scaleX, go.scaleY);
    // On the last segment a further phase is added now, because switchSegment() will drop the
    // current one and needs a successor to move on to.
    if (segments_.size() == 1)
        pushForever();
    const Point centre = map->mapChangePoint;
    const Vec2 size = scene_.mapSize();
    const Vec2 target{static_cast<float>(568 + size.x / 2 - centre.x),
                      static_cast<float>(320 + size.y / 2 - centre.y)};
    auto near = scene_.sence3();
    auto zoom = [](std::vector<std::pair<float, double>> steps) {
        std::vector<ActionPtr> parts;
        for (auto [scale, seconds] : steps)
            parts.push_back(act::scaleTo(seconds, scale));
        return act::sequence(parts);
    };
    for (const auto& layer : {scene_.sence1(), scene_.sence2(), near})
        layer->runAction(act::moveTo(0.5, target));
    // The near layer carries the timeline for all three. The ten zoom steps take 5 x (0.8 + 0.3) =
    // 5.5 s, which is the delay before the map is swapped; the six steps afterwards take 3.3 s,
    // again matched by a delay. Change one side and the other must follow.
    near->runAction(act::sequence(
        act::delay(0.5), act::call([this, centre] {
            scene_.senceChangeEff();
            scene_.anchorLayersOn(centre);
            for (const auto& layer : {scene_.sence1(), scene_.sence2(), scene_.sence3()})
                layer->runAction(act::sequence(act::scaleTo(0.8, 2.1f), act::scaleTo(0.3, 2.0f),
                                               act::scaleTo(0.8, 2.6f), act::scaleTo(0.3, 2.5f),
                                               act::scaleTo(0.8, 3.1f), act::scaleTo(0.3, 3.0f),
                                               act::scaleTo(0.8, 3.6f), act::scaleTo(0.3, 3.5f),
                                               act::scaleTo(0.8, 4.6f), act::scaleTo(0.3, 4.5f)));
        }),
        act::delay(5.5), act::call([this, zoom] {
            if (!nextMap_.empty()) {
                const int next = nextMap_.front();
                nextMap_.pop_front();
                scene_.initSence(next);
            }
            for (const auto& layer : {scene_.sence1(), scene_.sence2(), scene_.sence3()}) {
                layer->stopAllActions();
                layer->setScale(0.5f);
                layer->setAnchor({0.5f, 0.5f});
                layer->setPosition(GameFireSence::kCrosshair);
                layer->runAction(
                    zoom({{1.0f, 0.8}, {0.9f, 0.3}, {1.3f, 0.8}, {1.2f, 0.3}, {1.6f, 0.8}, {1.5f, 0.3}}));
            }
            // The near layer's own timeline went with its actions: finish on a fresh one.
            scene_.sence3()->runAction(act::sequence(act::delay(3.3), act::call([this] {
                                                         SlowMotion_ing = false;
                                                         // The new segment's time starts only here, so waves
                                                         // are not counted against the zoom.
                                                         switchSegment();
                                                         if (fuben_Type == 3)
                                                             controller_->openPrizeWheel();
                                                     })));
        })));
}

void StageClock::TimeChange() {
    // Set for the one-second wait, so the next tick cannot start a second change on the same
    // target.
    SlowMotion_ing = true;
    scene_.sence3()->runAction(act::sequence(act::delay(1), act::call([this] {
                                                 switchSegment();
                                                 SlowMotion_ing = false;
                                             })));
}

void StageClock::pushForever() {
    if (!record_ || record_->fuben_rand_times_info.empty())
        return;
    const auto& extra = record_->fuben_rand_times_info;
    const auto& entry = extra[static_cast<std::size_t>(
        controller_->rules().range(0, static_cast<std::int64_t>(extra.size()) - 1))];
    // Targets are compared with the stage's total kills, so the entry's count is added to the
    // present total: 30 more at 40 kills gives 70.
    nextTarget_.push_back(entry.nextTarget + kills());
    // Map 0 adds no map; if none is queued, the next change goes through TimeChange() on the same
    // map.
    if (entry.NextMapID != 0)
        nextMap_.push_back(entry.NextMapID);
    segments_.push_back(entry.segment);
}

void StageClock::switchSegment() {
    // The tick raises m_fubenTime as its last step, so the first tick after the switch sees
    // segment second 0.
    m_fubenTime_befor = m_fubenTime;
    if (!segments_.empty())
        segments_.pop_front();
    if (!segments_.empty() && !nextTarget_.empty())
        nextTarget_.pop_front();
    if (!tips_.empty())
        tips_.pop_front();
}

void StageClock::SlowMotion(Point at, double scale) {
    for (const auto& layer : {scene_.sence1(), scene_.sence2(), scene_.sence3()})
        layer->stopAllActions();
    // Cleared before the positions are saved, or a passing jolt would be put back as a lasting
    // offset.
    scene_.jolts().clear();
    SlowMotion_ing = true;
    std::vector<Vec2> saved;
    for (const auto& layer : {scene_.sence1(), scene_.sence2(), scene_.sence3()})
        saved.push_back(layer->position());
    scene_.anchorLayersOn(at);
    engine_.setTimeScale(kSlowMotionScale);
    // A mirrored target has a negative scale; one of scale 0 zooms as a miss does.
    const double s = std::abs(scale) > 0 ? std::abs(scale) : 1;
    // The zoom makes up for the target's own size: scale 0.5 gives 6, scale -1.5 gives 2.
    const float zoomTo = static_cast<float>(3 / s);
    for (const auto& layer : {scene_.sence1(), scene_.sence2(), scene_.sence3()})
        layer->runAction(act::sequence(act::scaleTo(0.2, zoomTo), act::delay(0.3),
                                       act::scaleTo(0.1, GameFireSence::kMapScale)));
    scene_.sence3()->runAction(act::sequence(act::delay(1.0), act::call([this, saved] {
                                                 engine_.setTimeScale(1);
                                                 // The positions were saved before the anchors moved
                                                 // to the target, so the centred anchors must be back
                                                 // before they are restored.
                                                 scene_.settleLayers();
                                                 const std::vector<std::shared_ptr<Node>> layers{
                                                     scene_.sence1(), scene_.sence2(), scene_.sence3()};
                                                 for (std::size_t i = 0; i < layers.size(); ++i)
                                                     layers[i]->setPosition(saved[i]);
                                                 SlowMotion_ing = false;
                                             })));
}

void StageClock::gameResult(int result) {
    // One verdict a stage until a revive lifts it.
    if (verdict_)
        return;
    verdict_ = result;
    controller_->gamePuse();
    gamePuse();
    poll_.stop();
    // Stopping the tick does not stop a transition, which runs on the layers. This looks every
    // frame until the flag falls, then stops itself before the hand-over so that the result is
    // delivered once.
    poll_.start(0, [this, result](double) {
        if (SlowMotion_ing)
            return;
        poll_.stop();
        controller_->gameFinish(result);
    });
}

void StageClock::gamePuse() {
    tick_.stop();
}

void StageClock::gameContinue() {
    if (!verdict_)
        startTicking();
    scene_.setSensitivity();
}

void StageClock::gameOut() {
    gamePuse();
    poll_.stop();
    verdict_.reset();
    // A slow motion cut off here never reaches its own closing callback, so its time scale and
    // flag are reset by hand.
    if (SlowMotion_ing || engine_.timeScale() != 1) {
        engine_.setTimeScale(1);
        SlowMotion_ing = false;
    }
    scene_.settleLayers();
    record_ = nullptr;
}

void StageClock::revive() {
    // The tick stays stopped. gameContinue() has to come after this, as it starts nothing while a
    // verdict stands.
    fubenHp = 100;
    verdict_.reset();
}

} // namespace dl
