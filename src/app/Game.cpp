#include "app/Game.h"

#include "screens/armoury/ArmouryWindows.h"
#include "screens/armoury/TankBoarding.h"
#include "screens/menu/MenuWindows.h"
#include "screens/rewards/RewardWindows.h"

#include "app/ContentCheck.h"
#include "app/SaveNotice.h"

#include "battle/Battle.h"
#include "data/DataManager.h"
#include "data/WindowTable.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/text/FontLibrary.h"
#include "engine/widget/LayoutLoader.h"
#include "guide/DlgNewGuide.h"
#include "guide/GuideManager.h"
#include "guide/editor/DlgNewGuideEdit.h"
#include "platform/AudioDevice.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "player/General.h"
#include "player/LogServerManager.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "player/SdkMgr.h"
#include "player/Server.h"
#include "screens/hud/DlgPlayUI.h"
#include "screens/stage/DlgGetReady.h"
#include "screens/stage/DlgNewZombie.h"
#include "screens/stage/DlgPause.h"
#include "screens/stage/DlgProps.h"
#include "screens/stage/DlgSceneLoading.h"
#include "screens/stage/DlgSettlement.h"
#include "screens/stage/DlgSettlementII.h"
#include "screens/stage/DlgTask.h"
#include "screens/stage/DlgUpgrade.h"
#include "screens/stage/DlgWQPrompt.h"
#include "screens/stage/DlgWeaponGiftBag.h"
#include "screens/stage/StageWindows.h"
#include "ui/DlgPromptBox.h"
#include "ui/Dlgbase.h"
#include "ui/GameUIManager.h"

#include <cmath>

namespace dl {

namespace {

constexpr const char* kSaveFailingNotice =
    "存档暂时写不进去（磁盘已满或无法写入），进度先留在游戏里，腾出空间后会自动存好。";

// Decoration draws from its own stream, so that particles never shift the rules.
constexpr std::uint64_t kDecorationStream = 0x9e3779b97f4a7c15ULL;

} // namespace

Game::Game(GameSetup setup)
    : settings_(setup.settings), assetsPath_(std::move(setup.assets)), store_(setup.store),
      clock_(setup.clock), phoneSide_(setup.phone), notice_(std::move(setup.notice)), rules_(setup.seed),
      decoration_(setup.seed ^ kDecorationStream), reads_(std::move(setup.reads)) {
    checkContent(assetsPath_);
    audioDevice_ = std::make_unique<AudioDevice>(assetsPath_);
    engine_ = std::make_unique<Engine>(assetsPath_, setup.renderer);
    errors_ = std::make_unique<UncaughtErrors>(*engine_, settings_.debug);
    // A glyph no face has shows as a gap: say so loudly, once a character.
    engine_->service<FontLibrary>().setMissingGlyphHandler([](char32_t c, const std::string& style) {
        logError("missing glyph U+{:04X} in font style '{}'", static_cast<unsigned>(c), style);
    });
    boot_ = std::make_unique<BootStates>(BootStates::Hooks{[this] { loadWorld(); }, [this] { openScene(); }});
    resources_ = std::make_unique<ResourceManager>(engine_->assets());
    gameTick_ = std::make_unique<GameTick>(engine_->scheduler(), timers_, *resources_);
}

Game::~Game() {
    // Managers that hold timers or bus systems go before the engine and the bus they use. The display goes
    // with the windows, after the battle that talks to it.
    if (battle_)
        battle_->controller().setDisplay(nullptr);
    battle_.reset();
    ui_.reset();
    keypad_.reset();
    general_.reset();
    play_.reset();
    props_.reset();
    server_.reset();
    eventLog_.reset();
    phone_.reset();
    gameClock_.reset();
    gameTick_.reset();
    errors_.reset();
    engine_.reset();
}

void Game::windowLeft() {
    if (!ui_)
        return;
    if (auto* hud = dynamic_cast<DlgPlayUI*>(ui_->find_window(WindowId::Hud)))
        hud->pauseWhileAway();
}

Scheduler& Game::scheduler() {
    return engine_->scheduler();
}

std::int64_t Game::now() const {
    return static_cast<std::int64_t>(std::floor(clock_.now()));
}

void Game::boot() {
    try {
        auto root = Node::create();
        root->setName("root");
        engine_->runScene(root);
        boot_->init(root);
        boot_->setState("loading");
    } catch (const std::exception& e) {
        errors_->report(std::string("error in boot: ") + e.what());
        throw;
    }
}

void Game::loadWorld() {
    // The world services: audio, the layer tree, the game clock.
    logDebug("boot: world");
    audio_ = std::make_unique<Audio>(*audioDevice_, settings_.debug);
    gameClock_ = std::make_unique<GameClock>(engine_->scheduler());
    layers_.init(*boot_->gameRoot());
    // The battle's tables are the largest; they are read while the rest of the world is made, unless the
    // host began reading them before it opened the window.
    if (!reads_.battleTables.valid())
        reads_.battleTables = std::async(std::launch::async, BattleTables::load, assetsPath_ / "data");

    // The tables come with the widget library, which needs them first.
    logDebug("boot: tables");
    data_ = reads_.data.valid() ? reads_.data.get() : std::make_unique<DataManager>(assetsPath_ / "data");
    // The first window's pictures decode on worker threads while the managers and the battle are made.
    LayoutLoader(*engine_).preload(std::string(Dlgbase::kLayoutFolder) +
                                   data_->getUIData(firstWindow(settings_)).jsonfile);

    logDebug("boot: managers");
    phone_ = connectPhone(phoneSide_, settings_.gameTest);
    eventLog_ = std::make_unique<LogServerManager>(*data_, store_, engine_->scheduler(), phone_.get(),
                                                   [this] { return now(); });
    server_ = std::make_unique<Server>(*data_);
    keypad_ = std::make_unique<KeypadManager>();

    logDebug("boot: windows");
    ui_ = std::make_unique<GameUIManager>(
        WindowServices{*engine_, layers_.ui(), *data_, *server_, audio_.get()});
    ui_->add(std::make_unique<DlgPromptBox>(ui_->services()));
    ui_->registerWith(*server_, *keypad_);
    props_ = std::make_unique<PropManager>(*data_, store_);
    props_->setWindows(this);
    ui_->services().props = props_.get();

    logDebug("boot: profile");
    firstRun_ = props_->init();
    logDebug("boot: stage run");
    play_ = std::make_unique<PlayManager>(*data_, *props_, *this, [this] { return now(); });
    general_ = std::make_unique<General>(*data_, *props_, *this);
    ui_->services().play = play_.get();
    ui_->services().general = general_.get();
    ui_->services().clock = &clock_;
    logDebug("boot: guide");
    guide_ = std::make_unique<GuideManager>(*props_, engine_->scheduler(),
                                            readGuideConfigs(assetsPath_ / "data" / "guideConfigs.json"),
                                            readStepScripts(assetsPath_ / "data" / "guideUIConfig.json"));
    guide_->setWindows(ui_.get());
    ui_->services().guideEvent = [this](int module, std::optional<int> id, std::optional<int> step,
                                        bool from) { guide_->guideEvent(module, id, step, from); };
    ui_->services().guideMethod = [this](int window, std::string name, GuideMethod method) {
        guide_->registerMethod(window, std::move(name), std::move(method));
    };
    ui_->add(std::make_unique<DlgNewGuide>(ui_->services(), *guide_));
    ui_->add(std::make_unique<DlgNewGuideEdit>(ui_->services()));
    // Key releases reach the key systems through a listener on the interface layer; presses are not reported.
    keyListener_ = std::make_shared<KeyListener>();
    keyListener_->onReleased = [this](Key key) { keypad_->OnKeyEven(static_cast<int>(key)); };
    engine_->keys().add(keyListener_, layers_.ui());
    // The window manager registers on the bus first, then the profile, then the stage run.
    server_->RegSYS(*props_);
    server_->RegSYS(*play_);
}

void Game::openScene() {
    const int first = firstWindow(settings_);
    logDebug("boot: battle");
    battle_ = std::make_unique<Battle>(Battle::Services{*engine_, timers_, rules_, decoration_, *data_,
                                                        audio_.get(), *props_, *play_, layers_},
                                       reads_.battleTables.get());
    data_->attachStages(battle_->tables().scoring());
    const ScreenServices screens{*play_,
                                 timers_,
                                 battle_->tables().stages.normal,
                                 battle_->tables().objects,
                                 [this] { return now(); },
                                 [this] { requestQuit(); },
                                 phone_.get(),
                                 eventLog_.get(),
                                 &rules_};
    addMenuWindows(*ui_, screens);
    ui_->add(std::make_unique<DlgPlayUI>(ui_->services(), *battle_, timers_, eventLog_.get()));
    ui_->add(std::make_unique<DlgSettlement>(ui_->services(), timers_, *battle_));
    ui_->add(std::make_unique<DlgSettlementII>(ui_->services(), timers_, *battle_));
    ui_->add(std::make_unique<DlgProps>(ui_->services(), battle_->tables().stages));
    ui_->add(std::make_unique<DlgUpgrade>(ui_->services()));
    ui_->add(std::make_unique<DlgWQPrompt>(ui_->services(), timers_));
    ui_->add(std::make_unique<DlgPropPrompt>(ui_->services(), timers_));
    ui_->add(std::make_unique<DlgResurrectionGiftBag>(ui_->services()));
    ui_->add(std::make_unique<DlgWeaponGiftBag>(ui_->services()));
    ui_->add(std::make_unique<DlgNewZombie>(ui_->services(), *battle_));
    ui_->add(std::make_unique<DlgSceneLoading>(ui_->services(), timers_, decoration_));
    ui_->add(std::make_unique<DlgPause>(ui_->services(), *battle_));
    ui_->add(std::make_unique<DlgTask>(ui_->services(), battle_->tables().stages, timers_));
    ui_->add(std::make_unique<DlgGetReady>(ui_->services(), timers_));
    addRewardWindows(*ui_, screens);
    addArmouryWindows(*ui_, screens, *general_);
    battleWindows_ = std::make_unique<StageWindows>(*ui_);
    battle_->controller().setWindows(battleWindows_.get());
    logDebug("boot: event log");
    eventLog_->init();
    logDebug("boot: first window {}", first);
    showWindow(first);
    if (!notice_.empty())
        showSaveNotice(*engine_, *layers_.ui(), notice_);
}

void Game::warmWindowPictures() {
    // One queue in the window table's order, so that a few workers take the windows a player meets first
    // before the rest, rather than every window's files decoding at once.
    LayoutLoader layouts(*engine_);
    const auto& windows = ui_->get_All_windwos();
    std::vector<std::string> textures;
    for (const auto& [id, row] : data_->getAllUIData()) {
        std::vector<std::string> mine;
        try {
            if (auto window = windows.find(id); window != windows.end())
                mine = window->second->textures();
            else if (!row.jsonfile.empty())
                mine = layouts.textures(std::string(Dlgbase::kLayoutFolder) + row.jsonfile);
        } catch (const std::exception&) {
            continue; // a broken file is told when its window opens
        }
        for (auto& texture : mine)
            textures.push_back(std::move(texture));
    }
    engine_->assets().preloadTextures(textures);
}

void Game::step() {
    // Once the first frame is on screen, the other windows' pictures decode while the player looks at it.
    if (warming_ == Warming::Drawn && data_) {
        warming_ = Warming::Started;
        warmWindowPictures();
    }
    clock_.advanceFrame(Engine::kFrameTime);
    engine_->step();
    store_.commit();
    // Told once each time saving starts to fail; the writes are kept and go in when the disk allows.
    if (store_.failing() && !toldSaveFailing_ && layers_.ui())
        showSaveNotice(*engine_, *layers_.ui(), kSaveFailingNotice);
    toldSaveFailing_ = store_.failing();
}

void Game::draw() {
    engine_->draw();
    if (warming_ == Warming::NotDrawn)
        warming_ = Warming::Drawn;
}

void Game::close() {
    store_.commit();
}

Node* Game::windowView(int id) const {
    Dlgbase* window = ui_ ? ui_->find_window(id) : nullptr;
    return window ? window->view() : nullptr;
}

bool Game::windowShown(int id) const {
    Node* view = windowView(id);
    return view && view->running() && view->visibleInTree();
}

void Game::showWindow(int id) {
    requested_.push_back(id);
    ui_->showWindow(id);
}

void Game::showPrompt(PurchasePrompt prompt) {
    ui_->showPrompt(std::move(prompt));
}

void Game::updateWindow(int id, const FieldSource& fields) {
    ui_->updateWindow(id, fields);
}

} // namespace dl
