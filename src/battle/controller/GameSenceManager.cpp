/*
 * Runs one stage from setup to teardown and joins the parts that spawn, shoot, score and reward,
 * which reach each other through this object. init must come first: it resets the parts, starts
 * two timers and raises bGame, the flag that pause and resume test before doing anything. A pause
 * holds entities, burning patches, the scene clock and both timers together, and a resume starts
 * them again. Both ways out of a stage end in clearBattle, which lowers bGame.
 */
#include "battle/controller/GameSenceManager.h"

#include "battle/BattleTables.h"
#include "battle/scene/GameFireSence.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "player/PropManager.h"

namespace dl {

GameSenceManager::GameSenceManager(BattleContext& context, ArmatureManager& registry, GameFireSence& scene,
                                   PropManager& props, PlayManager& play, std::shared_ptr<Node> modelLayer,
                                   std::shared_ptr<Node> effectLayer)
    : context_(context), registry_(registry), scene_(scene), props_(props), play_(play),
      modelLayer_(std::move(modelLayer)), effectLayer_(std::move(effectLayer)),
      comboTimer_(context.engine.scheduler(), context.timers),
      displayTimer_(context.engine.scheduler(), context.timers), spawner_(*this), weapons_(*this),
      shots_(*this), combat_(*this), rewards_(*this) {
}

GameSenceManager::~GameSenceManager() {
    // The timer callbacks use the parts, and the parts are declared after the timers, so they are
    // destroyed first. Stopping here keeps a callback from running against a destroyed part.
    stopTimers();
    spawner_.stopAll();
}

void GameSenceManager::init(int stage, std::shared_ptr<Node> sence, StageKind kind) {
    fubenID = stage;
    sence_ = std::move(sence);
    fuben_Type = static_cast<int>(kind);
    m_fuben_ = context_.tables ? context_.tables->stage(fuben_Type, stage) : nullptr;
    rewards_.reset();
    combat_.reset();
    spawner_.reset();
    startTimers();
    Prop = play_.getReadyDate();
    weapons_.reset();
    combat_.buildBar();
    scene_.armor = props_.number("Int_Armor_Value");
    bGame = true;
    isFinish = false;
    isPaues = false;
    QTEing = false;
    isShowFlyObjTips = false;
}

void GameSenceManager::startTimers() {
    // Only an idle timer is started, so a second resume in a row does not restart the 0.05 s
    // count.
    if (comboTimer_.isIdle())
        comboTimer_.start(0.05, [this](double) {
            combat_.ComboFun();
            combat_.shoting_check();
        });
    if (displayTimer_.isIdle())
        displayTimer_.start(0, [this](double) { UpdataUIdata(); });
}

void GameSenceManager::stopTimers() {
    comboTimer_.stop();
    displayTimer_.stop();
}

void GameSenceManager::create_GO_Tip(Point at, int kind, double scaleX, double scaleY) {
    auto& assets = context_.engine.assets();
    const std::string file = "CUI/sence/Go_" + std::to_string(kind) + ".png";
    if (!sence_ || !assets.exists(file))
        return;
    auto sign = Sprite::create(assets.texture(file));
    sign->setScale(static_cast<float>(scaleX), static_cast<float>(scaleY));
    sign->setPosition(static_cast<float>(at.x), static_cast<float>(at.y));
    sence_->addChild(sign);
    sign->runAction(act::forever(act::sequence(act::fadeOut(0.2), act::fadeIn(0.2))));
}

void GameSenceManager::showIntroduction(int monster) {
    windows_->showIntroduction(monster);
}

void GameSenceManager::openPrizeWheel() {
    gamePuse();
    // Remembers the number of this pause. If it is 5 and another pause makes it 6 before the wheel
    // closes, the callback leaves the battle paused for the later one to end.
    const unsigned ownPause = pauseCount_;
    const bool shown = windows_->showPrizeWheel([this, ownPause] {
        if (pauseCount_ == ownPause)
            gameContinue();
    });
    // No window means no callback to wait for, so the battle resumes at once.
    if (!shown)
        gameContinue();
}

// Pauses do not nest: each one raises the count, but a single gameContinue ends them all. A caller
// that must respect a later pause compares pauseCount_ first.
void GameSenceManager::gamePuse() {
    if (!bGame)
        return;
    ++pauseCount_;
    ZombiePausefun();
    stopTimers();
    isPaues = true;
}

void GameSenceManager::gameContinue() {
    if (!bGame)
        return;
    ZombieContinuefun();
    startTimers();
    isPaues = false;
}

void GameSenceManager::ZombiePausefun() {
    if (!bGame)
        return;
    // Entities without blood keep running, except the supplies train, which is held whatever its
    // blood.
    for (auto& entity : registry_.snapshot())
        if (entity->blood() > 0 || entity->type() == EntityType::SuppliesTrain)
            entity->pause();
    shots_.pause_fireEff();
    scene_.clock().gamePuse();
}

void GameSenceManager::ZombieContinuefun() {
    if (!bGame)
        return;
    for (auto& entity : registry_.snapshot())
        entity->resume();
    shots_.resume_fireEff();
    scene_.clock().gameContinue();
}

void GameSenceManager::ZombieQTEStart() {
    for (auto& entity : registry_.snapshot())
        if (entity->isZombie())
            entity->QTEstartState();
}

void GameSenceManager::ZombieQTEStop() {
    for (auto& entity : registry_.snapshot())
        if (entity->isZombie())
            entity->QTEstopState();
}

void GameSenceManager::UpdataUIdata() {
    Hero* weapon = weapons_.get_hero();
    if (!weapons_.loadoutGun() || !weapon)
        return;
    const auto& clock = scene_.clock();
    display_->UpdateInfo({.gold = rewards_.deathRrewardGold,
                          .life = clock.fubenHp,
                          .armour = scene_.armor,
                          .magazine = weapon->Bullets,
                          .reserve = weapon->AllBullets,
                          .seconds = clock.m_fubenTime,
                          .kills = rewards_.destroy_monster_num,
                          .grenades = combat_.boom_num,
                          .medkits = combat_.medication_num});
}

// Result 2 offers a revive first; taking it resumes the same battle, refusing it ends the stage
// with 2. Any other result ends it with 1.
void GameSenceManager::gameFinish(int result) {
    if (result != 2) {
        gameOut(1);
        return;
    }
    display_->Revive([this](bool taken) {
        if (taken) {
            scene_.clock().revive();
            gameContinue();
        } else {
            gameOut(2);
        }
    });
}

void GameSenceManager::gameOut(int result) {
    effectLayer_->removeAllChildren();
    gamePuse();
    // gamePuse does nothing once bGame is down, so the clock is also stopped directly.
    scene_.clock().gamePuse();
    isFinish = true;
    const bool game = bGame;
    display_->SuccessShow(
        [this, result, game] {
            // clearBattle lowers bGame, so a second call of this callback hands over nothing, and
            // neither does one that comes after gameOutHome.
            if (!game || !bGame)
                return;
            weapons_.saveData();
            play_.GameOver(rewards_.result(result));
            clearBattle();
        },
        result);
}

void GameSenceManager::gameOutHome() {
    effectLayer_->removeAllChildren();
    gamePuse();
    scene_.clock().gameOut();
    scene_.hideBattle();
    clearBattle();
}

void GameSenceManager::clearBattle() {
    registry_.destroyAll();
    // The destroyed crates and trucks are counted in memory as the battle goes; the stage's end stores them.
    for (const char* key : {"Int_Supplies", "Int_SuppliesCar"})
        props_.SaveProp_str(key, props_.getlistdata_str(key));
    weapons_.clear();
    spawner_.stopAll();
    shots_.remove_AllfireEff();
    stopTimers();
    combat_.removeBar();
    // Comes after the entities, patches and bar are removed, so that textures only they held can
    // count as unused.
    context_.engine.assets().removeUnusedTextures();
    bGame = false;
    display_->hide();
}

} // namespace dl
