/*
 * Carries out the lines of a playtest script against a game it owns, sending touches and keys
 * through the engine's input path and reading state back as text. run() splits a line by its first
 * word; most commands then queue input with touch() or a key event and call frame(), which steps
 * the game once and ends in checkHealth(). start() builds the store and then the game, and stop()
 * takes them down in the opposite order, so nearly every other command needs a start first. Two
 * kinds of exception leave here: ScriptError for a line that is misused, and Failure, with what
 * was expected and what was found, for a game that did not do as the script claims.
 */
#include "Runner.h"

#include "Campaign.h"

#include "battle/Battle.h"
#include "data/DataManager.h"
#include "engine/Scheduler.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/ProgressSprite.h"
#include "engine/widget/WidgetValues.h"
#include "extras/Demonstrations.h"
#include "guide/DlgNewGuide.h"
#include "guide/GuideManager.h"
#include "guide/editor/DlgNewGuideEdit.h"
#include "platform/Image.h"
#include "platform/SqliteStore.h"
#include "platform/Window.h"
#include "player/General.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "player/UserManager.h"
#include "screens/hud/DlgPlayUI.h"
#include "screens/menu/DlgMenu.h"
#include "screens/menu/MapMarker.h"
#include "screens/rewards/DlgGiftBag.h"
#include "ui/GameUIManager.h"
#include "ui/PromptData.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

namespace dl::playtest {

namespace {

// Turns script seconds into calls of frame(), and paces those calls when the run is watched.
constexpr int kFramesPerSecond = 48;
// Serves two commands: the longest `until` may wait, and the play time of an `autoplay` that names
// none.
constexpr double kUntilLimit = 300; // game seconds
constexpr int kDragFrames = 12;     // a quarter second

// The whole text has to be a number: "12" and "1e3" are, while "", "12px" and " 5" give nothing.
// widget() and compare() rely on this to tell numbers from names, so a looser parse would change
// what paths and comparisons mean.
std::optional<double> number(const std::string& text) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return v;
}

double numberArg(const std::string& text, const char* what) {
    // from_chars refuses a leading plus, so one is cut off here: `clock +30` becomes 30.
    auto v = number(text.starts_with('+') ? text.substr(1) : text);
    if (!v)
        throw ScriptError(std::string(what) + " wants a number, not '" + text + "'");
    return *v;
}

std::string boolText(bool b) {
    return b ? "true" : "false";
}

std::string numberText(double v) {
    // Whole values lose their fraction so that scripts can compare them as plain text too: 2.0
    // gives "2", 2.5 gives "2.5". The finite test and the 1e15 limit keep the cast to long long in
    // range; anything else goes to fmt.
    if (std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e15)
        return std::to_string(static_cast<long long>(v));
    return fmt::format("{}", v);
}

/// "KEY[4]" into KEY and slot 4; a plain key has slot 0.
std::pair<std::string, int> keyAndSlot(const std::string& word) {
    auto open = word.find('[');
    // The order of the two tests matters: once '[' has been found the word is not empty, and
    // back() may be called.
    if (open == std::string::npos || word.back() != ']')
        return {word, 0};
    // For "KEY[4]" the bracket is at 3 and the size is 6, so 6 - 3 - 2 = 1 character is read, the
    // "4". "KEY[]" leaves an empty text, which is no number and is refused below.
    auto slot = number(word.substr(open + 1, word.size() - open - 2));
    if (!slot || *slot < 1)
        throw ScriptError("a slot counts from 1: '" + word + "'");
    // A fraction is cut off, so "[2.7]" means slot 2.
    return {word.substr(0, open), static_cast<int>(*slot)};
}

const std::map<std::string, Key> kKeys{
    {"back", Key::Back},   {"menu", Key::Menu}, {"enter", Key::Enter},
    {"space", Key::Space}, {"left", Key::Left}, {"right", Key::Right},
    {"up", Key::Up},       {"down", Key::Down}, {"mouseright", Key::MouseRight}};

// A node counts as within itself, and a null node is within nothing.
bool within(const Node* node, const Node* ancestor) {
    for (; node; node = node->parent())
        if (node == ancestor)
            return true;
    return false;
}

/// Whether `node` is, or lies in, a control called `name` below `window`: a row cloned from a template
/// carries the template's names.
bool withinNamed(const Node* node, const std::string& name, const Node* window) {
    // A match is only remembered, not returned, because it counts only if the climb goes on to
    // reach `window`. The same name in another window therefore gives false. The window's own name
    // is looked at before the climb ends there.
    bool named = false;
    for (; node; node = node->parent()) {
        named = named || node->name() == name;
        if (node == window)
            return named;
    }
    return false;
}

// The count includes the command word itself, so `wait SECONDS` needs 2.
void need(const std::vector<std::string>& words, std::size_t count, const char* usage) {
    if (words.size() != count)
        throw ScriptError(std::string("usage: ") + usage);
}

} // namespace

// The clock is made from options_, not from the parameter, which has already been moved from. A
// window exists only when the run draws or is watched; without one start() hands the game a null
// renderer.
Runner::Runner(Options options) : options_(std::move(options)), clock_(options_.clock) {
    if (options_.save) {
        savePath_ = *options_.save;
    } else {
        // A random name gives runs side by side their own saves. tempDir_ stays empty when the
        // caller named a save, and the destructor goes by that, so a caller's save is not deleted.
        std::random_device random;
        tempDir_ = std::filesystem::temp_directory_path() / fmt::format("playtest-{:08x}", random());
        std::filesystem::create_directories(tempDir_);
        savePath_ = tempDir_ / "save.db";
    }
    if (options_.needsDrawing || options_.watch) {
        WindowOptions window;
        window.title = "playtest";
        window.width = options_.width;
        window.height = options_.height;
        // A run that draws without being watched still needs the window for its renderer, but
        // keeps it out of sight.
        window.hidden = !options_.watch;
        window_ = std::make_unique<Window>(window);
    }
}

Runner::~Runner() {
    // The game goes first because it was given the store and the window's renderer; the store goes
    // before the directory that holds its file is removed.
    game_.reset();
    store_.reset();
    window_.reset();
    if (!tempDir_.empty()) {
        // With an error code remove_all reports a failed removal instead of throwing, which a
        // destructor must not let out.
        std::error_code ignored;
        std::filesystem::remove_all(tempDir_, ignored);
    }
}

// Commands reach the game through here, so one that comes before `start` ends in a script error
// and not in a null pointer. Callers should ask again after a restart, since stop() destroys the
// object the old reference named.
Game& Runner::game() {
    if (!game_)
        throw ScriptError("the game has not started: `start` first");
    return *game_;
}

void Runner::start() {
    // The store has to exist before the setup below can refer to it. The path and the clock belong
    // to the runner, so a restart opens the same save, and time added by `clock` is kept.
    store_ = std::make_unique<SqliteStore>(savePath_);
    GameSetup setup{.assets = options_.assets,
                    .store = *store_,
                    .clock = clock_,
                    .seed = options_.seed,
                    .renderer = window_ ? &window_->renderer() : nullptr,
                    .notice = store_->notice()};
    game_ = std::make_unique<Game>(std::move(setup));
    // A new game counts its uncaught errors from its own start, so the old mark would hide the
    // first ones. logRead_ is left alone because the log outlives the game.
    errorsSeen_ = 0;
    game_->boot();
    // Trouble during boot is reported here, before a script line can act on the game.
    checkHealth();
}

// Without a game this does nothing, so finish() may call it whether or not the script ever started
// one. close() runs while the store is still open, and the game is gone before the store is.
void Runner::stop() {
    if (!game_)
        return;
    game_->close();
    game_.reset();
    store_.reset();
}

// Copies new log lines to stderr and fails on the first error among them that is not allowed. The
// loop reads to the end before throwing, so logRead_ has passed all these lines and the next call
// does not report the same error again. Warnings are printed but do not fail.
void Runner::checkHealth() {
    const auto& lines = log_.lines();
    std::optional<std::string> error;
    for (; logRead_ < lines.size(); ++logRead_) {
        const auto& line = lines[logRead_];
        const char* level = line.level == LogLevel::Error     ? "error: "
                            : line.level == LogLevel::Warning ? "warning: "
                                                              : "";
        std::cerr << level << line.text << "\n";
        // An allowed text may match any part of the line. It excuses logged errors alone; the
        // uncaught ones below are not compared with it.
        const bool allowed =
            std::any_of(allowedErrors_.begin(), allowedErrors_.end(),
                        [&](const std::string& a) { return line.text.find(a) != std::string::npos; });
        if (line.level == LogLevel::Error && !error && !allowed)
            error = line.text;
    }
    if (error)
        throw Failure("no error in the game's log", "\"" + *error + "\"");
    if (game_ && game_->uncaughtErrors().count() > errorsSeen_) {
        // The mark moves before the throw, so one failure covers the whole batch: with 0 seen and
        // 2 counted, the last text is reported and the next call starts from 2.
        errorsSeen_ = game_->uncaughtErrors().count();
        throw Failure("no uncaught error", "\"" + game_->uncaughtErrors().last() + "\"");
    }
}

// The one place in this code that steps the game itself. Unwatched, it runs as fast as it can;
// watched, it also passes on the window's input, draws, and sleeps until the frame is due.
void Runner::frame() {
    using Clock = std::chrono::steady_clock;
    static thread_local Clock::time_point due = Clock::now();
    game().step();
    if (options_.watch) {
        // A request to close the window is dropped, so it does not reach the game in the middle of
        // a script.
        for (const auto& event : window_->pollEvents())
            if (event.type != InputType::CloseRequested)
                game_->engine().handle(event);
        game_->draw();
        window_->present();
        // Each due time is counted from the last one, 20833 microseconds on, so a slightly late
        // frame is made up by shorter sleeps after it.
        due += std::chrono::microseconds(1'000'000 / kFramesPerSecond);
        std::this_thread::sleep_until(due);
        // After a long stall the schedule starts afresh from now. Otherwise the frames that follow
        // would not sleep at all until they had caught up.
        if (Clock::now() > due + std::chrono::milliseconds(100))
            due = Clock::now();
    }
    checkHealth();
}

void Runner::frames(int count) {
    for (int i = 0; i < count; ++i)
        frame();
}

// Follows a path such as "24/panel/button": a number in first place picks a window's view, a name
// there is searched from the scene, and later parts are searched below the node found so far. The
// first part that is not found ends the search with null. The pointer owns nothing, so look the
// node up again after a frame rather than keep it.
Node* Runner::widget(const std::string& path) {
    Node* node = nullptr;
    std::size_t begin = 0;
    bool first = true;
    // `<=` lets an empty path take one round, with an empty name; a slash at the end likewise adds
    // a last, empty part.
    while (begin <= path.size()) {
        auto end = path.find('/', begin);
        if (end == std::string::npos)
            end = path.size();
        std::string name = path.substr(begin, end - begin);
        // Only the first part can be a window id; in "24/3" the 3 is a node's name.
        if (first && number(name)) {
            node = game().windowView(static_cast<int>(*number(name)));
        } else {
            Node* from = first ? game().engine().scene() : node;
            node = from ? from->findByName(name).get() : nullptr;
        }
        if (!node)
            return nullptr;
        first = false;
        begin = end + 1;
    }
    return node;
}

Vec2 Runner::centreOf(Node& node) const {
    Size size = node.contentSize();
    return node.toWorld(Vec2{size.width / 2, size.height / 2});
}

// Only hands the event to the engine; callers step a frame themselves when the game should have
// time to react.
void Runner::touch(InputType type, int id, Vec2 at) {
    InputEvent event;
    event.type = type;
    event.touch = id;
    event.position = at;
    game().engine().handle(event);
}

// Reads one value starting at words[at] and leaves `at` just past the words it used, which is how
// `expect` knows where its operator stands. For `expect battle life > 0` it goes from 1 to 3. A
// widget or save entry that is absent gives a text such as "(none)" instead of an exception, so
// `until` can wait for it to appear.
std::string Runner::value(const std::vector<std::string>& words, std::size_t& at) {
    if (at >= words.size())
        throw ScriptError("a value is missing");
    const std::string kind = words[at++];
    auto arg = [&]() -> const std::string& {
        if (at >= words.size())
            throw ScriptError("`" + kind + "` wants an argument");
        return words[at++];
    };
    if (kind == "nodes")
        return std::to_string(game().engine().nodeCount());
    if (kind == "timers")
        return std::to_string(game().scheduler().count());
    if (kind == "windows") {
        // Ids joined by single spaces in the order of the stack; with no window up the text is
        // empty.
        std::string ids;
        for (int id : game().ui().shownStack())
            ids += (ids.empty() ? "" : " ") + std::to_string(id);
        return ids;
    }
    if (kind == "save") {
        auto [key, slot] = keyAndSlot(arg());
        SaveStore& store = game().store();
        // The store is asked for text, then a whole number, then a bool. Slots apply to text
        // alone, parsed as a list; for the other two a slot in the word is ignored.
        if (auto text = store.getText(key)) {
            if (slot == 0)
                return *text;
            return numberText(slotOf(UserManager::parseList(*text), slot));
        }
        if (auto n = store.getInt(key))
            return std::to_string(*n);
        if (auto b = store.getBool(key))
            return boolText(*b);
        return "(none)";
    }
    if (kind == "shown") {
        auto id = number(arg());
        if (!id)
            throw ScriptError("`shown` wants a window id");
        return boolText(game().windowShown(static_cast<int>(*id)));
    }
    if (kind == "visible") {
        Node* node = widget(arg());
        // A widget that does not exist reads as "false", not as an error, so scripts can wait for
        // one to be built.
        return boolText(node && node->running() && node->visibleInTree());
    }
    if (kind == "percent" || kind == "text") {
        const std::string& path = arg();
        Node* node = widget(path);
        if (!node)
            return "(no widget " + path + ")";
        if (kind == "text")
            return widgetText(*node).value_or("(no text at " + path + ")");
        if (auto percent = widgetPercent(*node))
            return numberText(*percent);
        if (auto* bar = dynamic_cast<ProgressSprite*>(node))
            return numberText(bar->percent());
        return "(no percent at " + path + ")";
    }
    if (kind == "guide") {
        // The lesson on screen and its step, as "module:step", or "none".
        auto* overlay = dynamic_cast<DlgNewGuide*>(game().ui().find_window(WindowId::GuideOverlay));
        // An overlay that is up but stands at step 0 counts as no guide.
        if (!overlay || !overlay->isBeShowing() || overlay->curStep() == 0)
            return "none";
        return fmt::format("{}:{}", game().guide().getCurModule().value_or(0), overlay->curStep());
    }
    if (kind == "battle") {
        const std::string& what = arg();
        // Unlike a missing widget, a missing battle is a script error, so `until battle ...`
        // cannot be used to wait for the battle to come into being.
        if (!game().hasBattle())
            throw ScriptError("`battle " + what + "`: the game has not reached its battle yet");
        Battle& battle = game().battle();
        const auto& clock = battle.scene().clock();
        if (what == "life")
            return numberText(clock.fubenHp);
        if (what == "kills")
            return std::to_string(battle.controller().get_destroy_monster_num());
        if (what == "seconds")
            return std::to_string(clock.m_fubenTime);
        if (what == "monsters") {
            // Only zombies and birds with blood left count; one still in the registry at zero does
            // not.
            int alive = 0;
            for (auto& entity : battle.registry().snapshot())
                if ((entity->type() == EntityType::Zombie || entity->type() == EntityType::Bird) &&
                    entity->blood() > 0)
                    ++alive;
            return std::to_string(alive);
        }
        if (what == "map")
            return std::to_string(battle.scene().m_mapData() ? battle.scene().m_mapData()->id : 0);
        if (what == "verdict")
            return std::to_string(clock.verdict().value_or(0));
        throw ScriptError("usage: battle life|kills|seconds|monsters|map|verdict");
    }
    throw ScriptError("unknown value `" + kind + "`");
}

// Compares as numbers when both sides are numbers, otherwise as text. So "10" > "9" holds and "2"
// == "2.0" holds, but "10" against "9a" is decided by letters and comes out smaller. "(none)" >=
// "100" is text as well, and false, because '(' sorts before '1'.
bool Runner::compare(const std::string& found, const std::string& op, const std::string& literal) const {
    auto a = number(found), b = number(literal);
    auto test = [&op](auto x, auto y) {
        if (op == "==")
            return x == y;
        if (op == "!=")
            return x != y;
        if (op == "<")
            return x < y;
        if (op == "<=")
            return x <= y;
        if (op == ">")
            return x > y;
        if (op == ">=")
            return x >= y;
        throw ScriptError("unknown comparison `" + op + "`");
    };
    return a && b ? test(*a, *b) : test(found, literal);
}

void Runner::tap(const std::vector<std::string>& words) {
    constexpr int kMouse = 0;
    // This form has to be tried before the coordinates below, since both have three words and
    // "stage" would be refused as a number.
    if (words[1] == "stage" && words.size() == 3) {
        // A stage's marker on the map, found by its number as a player reads it.
        auto* menu = dynamic_cast<DlgMenu*>(game().ui().find_window(WindowId::Menu));
        MapMarker* marker =
            menu && menu->map() ? menu->map()->marker(static_cast<int>(numberArg(words[2], "tap"))) : nullptr;
        // A marker that is hidden is treated like one that is not there.
        if (!marker || !marker->region()->visibleInTree())
            throw Failure("stage " + words[2] + " on the map", "none");
        return tapAt(centreOf(*marker->region()), *marker->node(), "stage " + words[2]);
    }
    if (words.size() == 3) {
        Vec2 at{static_cast<float>(numberArg(words[1], "tap")),
                static_cast<float>(numberArg(words[2], "tap"))};
        // Bare coordinates go to whatever lies there, with no check of who took the touch. The
        // frame between press and release lets the game see the finger down.
        touch(InputType::TouchBegan, kMouse, at);
        frame();
        touch(InputType::TouchEnded, kMouse, at);
        frame();
        return;
    }
    need(words, 2, "tap WIDGET | tap X Y | tap guide | tap stage N");
    if (words[1] == "guide") {
        // Where the guide points, read off the screen as a player would. When the step names the control it
        // waits for, the touch must reach that control.
        auto* overlay = dynamic_cast<DlgNewGuide*>(game().ui().find_window(WindowId::GuideOverlay));
        const auto at = overlay ? overlay->pointsAt() : std::nullopt;
        if (!at)
            throw Failure("the guide pointing somewhere", "it points nowhere");
        // If the step names no control, or none that can be reached now, the tap goes to the point
        // itself without a check.
        if (const GuideTarget* target = overlay->target())
            if (const GuideTarget* open = reachableTarget(game().ui(), *target)) {
                Node* node = widget(fmt::format("{}/{}", open->window, open->widget));
                const Dlgbase* window = game().ui().find_window(open->window);
                if (!node || !window)
                    throw Failure(fmt::format("the guide's control {}/{}", open->window, open->widget),
                                  "none");
                // A claimant passes if it lies in the node found by path or in a control of the
                // same name within this window. The second test is needed for cloned rows, where
                // the path may find a different copy from the one under the finger.
                return tapAt(*at, *node, fmt::format("{}/{}", open->window, open->widget),
                             [&](const Node* claimant) {
                                 return withinNamed(claimant, open->widget, window->view());
                             });
            }
        tap({"tap", numberText(at->x), numberText(at->y)});
        return;
    }
    Node* node = widget(words[1]);
    if (!node)
        throw Failure("widget " + words[1], "none");
    if (!node->running() || !node->visibleInTree())
        throw Failure(words[1] + " on screen", "it hidden");
    tapAt(centreOf(*node), words[1]);
}

void Runner::tapAt(Vec2 at, const std::string& path) {
    Node* node = widget(path);
    if (!node)
        throw Failure("widget " + path, "none");
    tapAt(at, *node, path);
}

// Presses, asks the engine who claimed the touch, and goes on to the release only if one of the
// claimants is the target or lies in it, or alsoReaches accepts it. A control covered by another
// therefore fails the script instead of passing unnoticed.
void Runner::tapAt(Vec2 at, Node& target, const std::string& what,
                   const std::function<bool(const Node*)>& alsoReaches) {
    constexpr int kMouse = 0;
    Node* node = &target;
    touch(InputType::TouchBegan, kMouse, at);
    // The claimants are read before a frame is stepped, while `target` is still the node the
    // caller looked up.
    auto claimants = game().engine().touches().claimants(kMouse);
    bool reached = false;
    for (const auto& c : claimants)
        reached = reached || within(c.get(), node) || (alsoReaches && alsoReaches(c.get()));
    if (!reached) {
        // Cancelling ends the touch without a tap, so the failed attempt does not leave a finger
        // down.
        touch(InputType::TouchCancelled, kMouse, at);
        std::string found =
            claimants.empty() ? "nothing claimed it" : "it went to '" + claimants.front()->name() + "'";
        throw Failure(fmt::format("a touch at ({}, {}) to reach {}", at.x, at.y, what), found);
    }
    frame();
    touch(InputType::TouchEnded, kMouse, at);
    frame();
}

void Runner::key(const std::vector<std::string>& words) {
    // `key NAME` presses and releases; `key down NAME` and `key up NAME` do one of the two.
    std::string name = words.size() >= 2 ? words.back() : "back";
    auto it = kKeys.find(name);
    if (it == kKeys.end() || words.size() > 3)
        throw ScriptError("usage: key [down|up] back|menu|enter|space|left|right|up|down|mouseright");
    auto send = [&](InputType type) {
        InputEvent event;
        event.type = type;
        event.key = it->second;
        game().engine().handle(event);
        frame();
    };
    std::string mode = words.size() == 3 ? words[1] : "";
    if (mode.empty() || mode == "down")
        send(InputType::KeyPressed);
    if (mode.empty() || mode == "up")
        send(InputType::KeyReleased);
    // An unknown mode matched neither test above, so nothing has been sent when this throws.
    if (!mode.empty() && mode != "down" && mode != "up")
        throw ScriptError("usage: key [down|up] NAME");
}

void Runner::set(const std::string& word, const std::string& literal) {
    auto [key, slot] = keyAndSlot(word);
    PropManager& props = game().props();
    // What the key holds now decides how the literal is read: as a list, as true or false, or else
    // as a number.
    const ProfileValue& current = props.getlistdata_str(key);
    if (std::holds_alternative<ProfileList>(current)) {
        std::vector<double> list = *std::get<ProfileList>(current);
        if (slot == 0) {
            list = UserManager::parseList(literal);
        } else {
            // A list that is too short is filled with zeros: setting slot 4 of {1, 2} to 7 gives
            // {1, 2, 0, 7}.
            if (list.size() < static_cast<std::size_t>(slot))
                list.resize(static_cast<std::size_t>(slot), 0);
            list[static_cast<std::size_t>(slot) - 1] = numberArg(literal, "set");
        }
        props.SaveProp_str(key, makeList(std::move(list)));
    } else if (std::holds_alternative<bool>(current)) {
        if (literal != "true" && literal != "false")
            throw ScriptError(key + " holds true or false, not '" + literal + "'");
        props.SaveProp_str(key, literal == "true");
    } else {
        props.SaveProp_str(key, numberArg(literal, "set"));
    }
    game().store().commit();
}

DlgNewGuideEdit* Runner::editor() {
    auto* panel = dynamic_cast<DlgNewGuideEdit*>(game().ui().find_window(WindowId::GuideEditor));
    if (!panel)
        throw ScriptError("open: open guide-editor first");
    return panel;
}

// Returns false for a name it does not know, and run() then tries the demonstrations. A known name
// whose details are wrong throws instead.
bool Runner::open(const std::string& name) {
    // purchase-N asks for prompt row N; obtained-item and weapon-N show the prompt box's other panels.
    auto suffix = [&](std::string_view prefix) -> std::optional<double> {
        // rfind from position 0 tests for a prefix. "purchase-x" has the prefix but no number, so
        // it falls through the other branches and ends as unknown.
        if (name.rfind(prefix, 0) != 0)
            return std::nullopt;
        return number(name.substr(prefix.size()));
    };
    if (auto id = suffix("purchase-")) {
        game().general().SetPrompt(static_cast<int>(*id));
    } else if (name == "obtained-item") {
        PromptData d;
        d.modes = PromptPanel::Avehicle;
        d.Title = static_cast<int>(ObtainedTitle::Item);
        d.Name = "手雷";
        d.Image_Prot = PromptData::Picture{{0, 0}, 0.9f, "NewUI/PromptBox/shoulie"};
        game().ui().show_window(WindowId::PromptBox, std::move(d));
    } else if (name == "gift-bag") {
        // The gift-bag card the game never opens, with a row of the card's own kind: items at their own
        // points and a gun with its bars.
        if (Dlgbase* shown = game().ui().find_window(WindowId::GiftBag); !shown)
            game().ui().add(std::make_unique<DlgGiftBag>(game().ui().services()));
        else if (!dynamic_cast<DlgGiftBag*>(shown))
            throw ScriptError("open gift-bag: window 24 is already in use");
        GiftBagRecord row;
        row.id = 4;
        row.getProp = {{1, 5000, 0}, {11, 5, 0}, {12, 5, 0}, {2, 20, 0}};
        row.Ruleout = {1, 11, 12, 2};
        row.Point = {{400, 330}, {514, 330}, {400, 200}, {514, 200}};
        row.GunID = 6;
        game().ui().show_window(WindowId::GiftBag, GiftBagData{std::nullopt, {}, row});
    } else if (auto gun = suffix("weapon-")) {
        const WeaponRecord& record = game().data().getGunData(static_cast<int>(*gun));
        PromptData d;
        d.modes = PromptPanel::Weapon;
        d.Name = record.name;
        d.WqID = record.id;
        game().ui().show_window(WindowId::PromptBox, std::move(d));
    } else if (name == "guide-editor") {
        // The editor's own panel and pages; a preview prints its record on stdout.
        game().guide().openEdit();
        editor()->print = [](const std::string& record) { std::cout << record << std::endl; };
    } else if (name.rfind("guide-editor-", 0) == 0) {
        // Short cuts for the panel's controls: guide-editor-add-KIND makes an element on the current page,
        // -step adds a page and turns to it, -preview shows step 1 in the overlay and prints the record.
        DlgNewGuideEdit* panel = editor();
        // 13 is the length of "guide-editor-", and 4 below is that of "add-".
        const std::string what = name.substr(13);
        if (what.rfind("add-", 0) == 0) {
            panel->strip().edit([&](StepEdited& page) { page.makeObj(what.substr(4)); });
        } else if (what == "step") {
            panel->strip().pushStep();
            // maxStep() is read after the push, so it names the page just added.
            panel->strip().scrollToStep(panel->strip().maxStep());
        } else if (what == "preview") {
            const auto now = static_cast<std::int64_t>(game().wallClock().now());
            std::cout << panel->strip().runPreview(game().ui(), now) << std::endl;
        } else {
            return false;
        }
    } else if (name.rfind("guide-", 0) == 0) {
        // guide-S-N shows step N of step script S over whatever is on screen, as the editor's preview does.
        const auto dash = name.find('-', 6);
        // In "guide-5-2" the second dash is at 7, giving script 5 and step 2. The guide-editor
        // names share the "guide-" prefix and so have to be tested before this branch.
        if (dash == std::string::npos)
            return false;
        const auto id = number(name.substr(6, dash - 6));
        const auto step = number(name.substr(dash + 1));
        const auto script = game().guide().scripts().find(static_cast<int>(id.value_or(0)));
        if (!step || script == game().guide().scripts().end())
            throw ScriptError("open: no guide script in '" + name + "'");
        game().ui().show_window(WindowId::GuideOverlay, static_cast<const StepScript*>(&script->second));
        auto* overlay = dynamic_cast<DlgNewGuide*>(game().ui().find_window(WindowId::GuideOverlay));
        overlay->resetStep();
        overlay->loadData(static_cast<int>(*step));
    } else {
        return false;
    }
    return true;
}

void Runner::stage(int stage) {
    if (!game().hasBattle())
        throw ScriptError("stage: the game has not reached its battle yet");
    // Every window goes, then the stage starts as its loading screen would start it, with no briefing.
    const std::vector<int> shown = game().ui().shownStack();
    // Windows are hidden from the end of the stack back to its start. `shown` is a copy, so the
    // loop is not disturbed as hiding changes the stack.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        game().ui().hide_window(*it);
    PlayManager& play = game().play();
    play.setCheckpointEx(stage);
    const auto& checkpoint = play.Temporary_Checkpoint();
    // setCheckpointEx comes first because this reads what it leaves behind: the second entry is
    // the stage's config, and with fewer than two entries the stage number stands in.
    const int config = checkpoint.size() >= 2 ? static_cast<int>(checkpoint[1]) : stage;
    // The higher bound is tested first: 999 is Normal, 1000 and 9000 are Bonus, and 9001 is
    // Endless.
    const StageKind kind = config > 9000    ? StageKind::Endless
                           : config >= 1000 ? StageKind::Bonus
                                            : StageKind::Normal;
    game().ui().show_window(WindowId::Hud, StageEntry{config, kind});
}

// The functions hold `this` and ask for the game on each call, so they go on working after a
// restart but must not outlive the runner. Touches and keys do not step; whoever uses the hands
// calls the frame function too.
Hands Runner::hands() {
    return {[this](InputType type, int id, Vec2 at) { touch(type, id, at); },
            [this](InputType type, Key key) {
                InputEvent event;
                event.type = type;
                event.key = key;
                game().engine().handle(event);
            },
            [this] { frame(); }};
}

void Runner::shot(const std::string& file) {
    if (!window_)
        throw ScriptError("shot: no drawing in this run");
    // Draws the present state anew, since an unwatched run does not draw in frame(). The pixels
    // are read before present(), after which a back buffer need not keep its contents.
    game().draw();
    Image image;
    image.rgba = window_->renderer().readPixels(image.width, image.height);
    savePng(file, image);
    if (options_.watch)
        window_->present();
}

// Expects at least one word in the line.
void Runner::run(const Line& line) {
    const auto& w = line.words;
    const std::string& command = w[0];
    if (command == "start") {
        if (game_)
            throw ScriptError("the game runs already: use `restart`");
        start();
    } else if (command == "restart") {
        stop();
        start();
    } else if (command == "allow") {
        need(w, 2, "allow TEXT");
        allowedErrors_.push_back(w[1]);
    } else if (command == "set") {
        need(w, 3, "set KEY VALUE");
        set(w[1], w[2]);
    } else if (command == "wait") {
        need(w, 2, "wait SECONDS");
        // Rounds to the nearest frame: `wait 0.1` is 4.8 and steps 5, `wait 0.01` is 0.48 and
        // steps none.
        frames(static_cast<int>(std::lround(numberArg(w[1], "wait") * kFramesPerSecond)));
    } else if (command == "clock") {
        need(w, 2, "clock +SECONDS");
        // Moves the clock without stepping, so the game has no chance to act on the new time until
        // a later command runs a frame.
        clock_.advance(numberArg(w[1], "clock"));
    } else if (command == "tap") {
        tap(w);
    } else if (command == "down" || command == "move") {
        need(w, 4, "down|move F X Y");
        Vec2 at{static_cast<float>(numberArg(w[2], "x")), static_cast<float>(numberArg(w[3], "y"))};
        // The finger number keeps several touches apart. Finger 0 is also the one `tap` and `drag`
        // use, so a script holding a finger through those should give it another number.
        touch(command == "down" ? InputType::TouchBegan : InputType::TouchMoved,
              static_cast<int>(numberArg(w[1], "finger")), at);
        frame();
    } else if (command == "up") {
        need(w, 2, "up F");
        int id = static_cast<int>(numberArg(w[1], "finger"));
        touch(InputType::TouchEnded, id, Vec2{});
        frame();
    } else if (command == "drag") {
        need(w, 5, "drag X1 Y1 X2 Y2");
        Vec2 from{static_cast<float>(numberArg(w[1], "x1")), static_cast<float>(numberArg(w[2], "y1"))};
        Vec2 to{static_cast<float>(numberArg(w[3], "x2")), static_cast<float>(numberArg(w[4], "y2"))};
        touch(InputType::TouchBegan, 0, from);
        for (int i = 1; i <= kDragFrames; ++i) {
            frame();
            // Equal steps along the line: from x = 0 to 120 the twelve moves land on 10, 20 and so
            // on up to 120. The last one is at the end point itself, and the release follows there
            // without a frame in between.
            touch(InputType::TouchMoved, 0, from + (to - from) * (static_cast<float>(i) / kDragFrames));
        }
        touch(InputType::TouchEnded, 0, to);
        frame();
    } else if (command == "key") {
        key(w);
    } else if (command == "leave") {
        // As the window does when it loses the focus: every held key goes up, then the game hears of it.
        game().engine().keys().releaseAll();
        game().windowLeft();
        frame();
    } else if (command == "show") {
        need(w, 2, "show N");
        game().windows().showWindow(static_cast<int>(numberArg(w[1], "show")));
        frame();
    } else if (command == "stage") {
        need(w, 2, "stage N");
        stage(static_cast<int>(numberArg(w[1], "stage")));
        frame();
    } else if (command == "autoplay") {
        if (w.size() > 2)
            throw ScriptError("usage: autoplay [SECONDS]");
        Bot(game(), hands()).play(w.size() == 2 ? numberArg(w[1], "autoplay") : kUntilLimit);
    } else if (command == "campaign") {
        constexpr double kLongStageSeconds = 240;
        if (w.size() < 2 || w.size() > 4)
            throw ScriptError("usage: campaign STAGES [ENDLESS_MAP_CHANGES [SECONDS]]");
        // The player gets functions instead of a Game reference, so it goes through game()
        // whenever it looks. Its taps do not check who claimed them, unlike those of `tap WIDGET`.
        Senses senses{[this]() -> Game& { return game(); }, hands(),
                      [this](Vec2 at) {
                          touch(InputType::TouchBegan, 0, at);
                          frame();
                          touch(InputType::TouchEnded, 0, at);
                          frame();
                      },
                      [this](int stage) { this->stage(stage); }};
        const CampaignResult r =
            playCampaign(senses, static_cast<int>(numberArg(w[1], "campaign")),
                         w.size() >= 3 ? static_cast<int>(numberArg(w[2], "campaign")) : 0,
                         w.size() == 4 ? numberArg(w[3], "campaign") : 200000);
        // The summary is printed before a fault is thrown, so a campaign that got stuck still
        // shows how far it came.
        std::cout << fmt::format("campaign: {} stages cleared in {} battles, then {} map changes of the "
                                 "endless stage, {:.0f} s of game time\n",
                                 r.cleared, r.battles, r.endlessChanges, r.seconds);
        // The stages worth a look: lost at least once, revived, or long for a stage.
        for (const auto& [stage, tries] : r.tries) {
            const auto it = r.stageSeconds.find(stage);
            // A stage can have tries without an entry in the other two maps; both are then taken
            // as 0.
            const double seconds = it == r.stageSeconds.end() ? 0 : it->second;
            const auto revived = r.revives.find(stage);
            const int revives = revived == r.revives.end() ? 0 : revived->second;
            if (tries > 1 || revives > 0 || seconds > kLongStageSeconds)
                std::cout << fmt::format("  stage {}: {} battles, {} revives, {:.0f} s of game time\n", stage,
                                         tries, revives, seconds);
        }
        if (r.fault) {
            if (const char* file = std::getenv("DUSKLINE_CAMPAIGN_SHOT"); file && window_)
                shot(file); // what the player was looking at when it stopped
            throw Failure(fmt::format("stages 1 to {} cleared and {} endless map changes", w[1],
                                      w.size() >= 3 ? w[2] : "no"),
                          *r.fault);
        }
    } else if (command == "monkey") {
        need(w, 2, "monkey SECONDS");
        // The monkey may restart the game as it goes, which replaces the object; that is why it
        // gets a function to fetch the game and not a reference.
        auto restart = [this] {
            stop();
            start();
        };
        if (auto fault = monkey([this]() -> Game& { return game(); }, hands(), restart, options_.seed,
                                numberArg(w[1], "monkey")))
            throw ScriptError("monkey: " + *fault);
    } else if (command == "open") {
        need(w, 2, "open NAME");
        if (!open(w[1]) && !openDemonstration(w[1], game().engine(), *game().layers().ui()))
            throw ScriptError("open: nothing called '" + w[1] + "' in this build");
        frame();
    } else if (command == "shot") {
        need(w, 2, "shot FILE.png");
        shot(w[1]);
    } else if (command == "print") {
        std::size_t at = 1;
        std::string v = value(w, at);
        // Words left over after the value are refused, so a misspelt line does not pass as a
        // shorter one.
        if (at != w.size())
            throw ScriptError("usage: print VALUE");
        std::cout << v << std::endl;
    } else if (command == "expect" || command == "until") {
        std::size_t at = 1;
        // The result is thrown away; the call finds where the value ends and rejects a bad one
        // before a frame is stepped.
        value(w, at); // checks the words before stepping
        if (at + 2 != w.size())
            throw ScriptError("usage: " + command + " VALUE OP LITERAL");
        const std::string &op = w[at], &literal = w[at + 1];
        // Puts the line's own words together for the message, for example "battle life > 0".
        auto expected = [&] {
            return fmt::format("{} {} {}", fmt::join(w.begin() + 1, w.begin() + static_cast<long>(at), " "),
                               op, literal);
        };
        std::size_t again = 1;
        std::string found = value(w, again);
        if (command == "until") {
            // The value is compared before the first step, so a condition that already holds costs
            // no frame. The limit is 300 * 48 = 14400 frames, after which the last value found
            // goes into the failure.
            for (int i = 0; !compare(found, op, literal); ++i) {
                if (i >= kUntilLimit * kFramesPerSecond)
                    throw Failure(expected() + " within 300 s", found);
                frame();
                // value() moves the index on, so it has to go back to 1 before each reading.
                again = 1;
                found = value(w, again);
            }
        }
        // Decides `expect`; after a successful `until` it merely confirms what ended the loop.
        if (!compare(found, op, literal))
            throw Failure(expected(), found);
    } else {
        throw ScriptError("unknown command `" + command + "`");
    }
}

// Checks once with the game alive and once more after stop(), because closing can log errors of
// its own. The second check looks at the log alone, the game being gone by then.
void Runner::finish() {
    checkHealth();
    stop();
    checkHealth();
}

} // namespace dl::playtest
