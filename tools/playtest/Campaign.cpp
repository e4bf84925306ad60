#include "Campaign.h"

#include "app/Game.h"
#include "battle/Battle.h"
#include "battle/weapon/Hero.h"
#include "data/DataManager.h"
#include "data/MapTables.h"
#include "data/MonsterTables.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Widget.h"
#include "guide/DlgNewGuide.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "screens/menu/DlgMenu.h"
#include "ui/GameUIManager.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <iostream>
#include <map>
#include <set>
#include <vector>

namespace dl::playtest {
namespace {

constexpr int kFramesPerSecond = 48;
constexpr int kLookFrames = 12; // a quarter second between looks: a brisk, not a superhuman, player
constexpr double kStuckSeconds = 600;
constexpr int kRetriesPerStage = 12;
constexpr int kEndlessStage = 9001;
constexpr int kRoundsWanted = 600; // a boss stage with the recommended gun takes about this many
// Damage a round does on average, in multiples of the gun's harm: head hits and blasts that catch several
// monsters, less the misses. Run dry, the battle sells magazines at ten times the armoury's price and a long
// stage drags on for minutes, so the campaign stocks what a stage's monsters take.
constexpr double kHarmsPerRound = 3;
constexpr int kPointerRetryFrames = 3 * kFramesPerSecond;
constexpr double kStallSeconds = 120; // dry and without a kill this long, a battle is given up

namespace Win {
constexpr int Title = 37, Loading = 2, Menu = 3, Briefing = 4, Loadout = 5, NewMonster = 6, Hud = 7,
              Result = 8, Armoury = 11, Pause = 15, StageLoading = 16, LevelUp = 18, Prompt = 19, Guide = 28,
              Revive = 31, EndlessResult = 35;
}

bool onScreen(const Node& node) {
    return node.running() && node.visibleInTree();
}

bool pressable(const Node& node) {
    if (!onScreen(node))
        return false;
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return !widget || widget->enabled();
}

/// The first node called `name` below `root` that is on screen and can be pressed.
Node* findPressable(Node& root, std::string_view name) {
    if (root.name() == name && pressable(root))
        return &root;
    for (const auto& child : root.children())
        if (Node* found = findPressable(*child, name))
            return found;
    return nullptr;
}

Vec2 centreOf(const Node& node) {
    const Size size = node.contentSize();
    return node.toWorld(Vec2{size.width / 2, size.height / 2});
}

bool insideScreen(Vec2 at) {
    return at.x > 0 && at.x < 1136 && at.y > 0 && at.y < 640;
}

class Campaign {
public:
    Campaign(Senses senses, int lastStage, int endlessChanges)
        : senses_(std::move(senses)), lastStage_(lastStage), endlessChanges_(endlessChanges) {
        // Every frame played counts, the bot's and the taps' too.
        senses_.hands.frame = [this, frame = senses_.hands.frame] {
            frame();
            ++frame_;
        };
        senses_.tapAt = [this, tapAt = senses_.tapAt](Vec2 at) {
            tapAt(at);
            frame_ += 2;
        };
    }

    CampaignResult run(double maxSeconds) {
        const int limit = static_cast<int>(maxSeconds * kFramesPerSecond);
        std::string mark;
        int lastProgress = 0;
        while (frame_ < limit) {
            result_.cleared = cleared();
            if (result_.cleared >= lastStage_ && top() == Win::Menu && !endless_) {
                if (endlessChanges_ == 0 || endlessMap_)
                    break;
                // The endless stage last, started as its menu entry would (the entry itself stays hidden).
                endless_ = true;
                newBattle_ = true;
                senses_.startStage(kEndlessStage);
            }
            if (endless_ && !followEndless())
                break;
            if (std::string now = progressMark(); now != mark) {
                mark = std::move(now);
                lastProgress = frame_;
            } else if (frame_ - lastProgress > kStuckSeconds * kFramesPerSecond) {
                result_.fault = fmt::format("stuck for {:.0f} s at windows {} (window {} offers: {})",
                                            kStuckSeconds, mark, top(), buttonsOf(top()));
                break;
            }
            if (result_.fault)
                break;
            act();
        }
        if (frame_ >= limit && !result_.fault && (result_.cleared < lastStage_ || endless_))
            result_.fault = fmt::format("out of time after {:.0f} s", maxSeconds);
        result_.seconds = frame_ / double(kFramesPerSecond);
        return result_;
    }

private:
    Game& game() { return senses_.game(); }
    GameUIManager& ui() { return game().ui(); }
    PropManager& props() { return game().props(); }
    bool shown(int id) { return ui().isShown(id); }

    void wait(int frames) {
        for (int i = 0; i < frames; ++i)
            senses_.hands.frame();
    }
    void tap(Vec2 at) {
        if (trace_)
            std::cerr << fmt::format("campaign {:.1f} s: windows {}, tap ({:.0f}, {:.0f})\n",
                                     frame_ / double(kFramesPerSecond), progressMark(), at.x, at.y);
        senses_.tapAt(at);
        wait(kLookFrames);
    }
    /// Taps the first of `names` that window `id` shows ready to press.
    bool press(int id, std::initializer_list<std::string_view> names) {
        Node* view = game().windowView(id);
        if (!view)
            return false;
        for (std::string_view name : names)
            if (Node* node = findPressable(*view, name); node && insideScreen(centreOf(*node))) {
                tap(centreOf(*node));
                return true;
            }
        return false;
    }

    /// The window drawn on top, leaving out the guide's overlay: the pop-up a player sees over the others,
    /// else the newest full screen.
    int top() {
        auto full = [](int id) {
            return id == Win::Title || id == Win::Loading || id == Win::Menu || id == Win::Hud ||
                   id == Win::StageLoading;
        };
        int best = 0, screen = 0;
        std::vector<int> bestRank;
        const auto& stack = ui().shownStack();
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            if (*it == Win::Guide || !shown(*it))
                continue;
            if (full(*it)) {
                if (!screen)
                    screen = *it;
                continue;
            }
            const Node* view = game().windowView(*it);
            if (!view || !onScreen(*view))
                continue;
            std::vector<int> rank = drawRank(*view);
            if (!best || rank > bestRank) {
                best = *it;
                bestRank = std::move(rank);
            }
        }
        return best ? best : screen;
    }

    /// Where a node comes in the drawing, comparable between nodes: from the root down, each ancestor's
    /// depth and its place among its siblings.
    static std::vector<int> drawRank(const Node& node) {
        std::vector<int> rank;
        for (const Node* n = &node; n->parent(); n = n->parent()) {
            const auto& siblings = n->parent()->children();
            int place = 0;
            while (place < static_cast<int>(siblings.size()) &&
                   siblings[static_cast<size_t>(place)].get() != n)
                ++place;
            rank.insert(rank.begin(), {n->localZ(), place});
        }
        return rank;
    }

    int cleared() {
        const auto& modes = *props().list("Table_CheckpointMode");
        int n = 0;
        while (n < static_cast<int>(modes.size()) && modes[static_cast<size_t>(n)] > 2)
            ++n;
        return n;
    }

    std::string progressMark() {
        std::string mark;
        for (int id : ui().shownStack())
            if (shown(id))
                mark += fmt::format("{} ", id);
        if (game().hasBattle())
            mark += fmt::format("| {}", game().battle().scene().clock().m_fubenTime);
        return mark + fmt::format(" | {}", props().number("Label_Money"));
    }

    void act() {
        if (!shown(Win::Revive))
            revived_ = false;
        if (followGuide())
            return;
        const int window = top();
        switch (window) {
        case Win::Hud:
            playBattle();
            return;
        case Win::Title:
            press(window, {"btn_2"}) || idle();
            return;
        case Win::Menu:
            fromMenu();
            return;
        case Win::Briefing:
            // Past the readying it could do, it goes on with the gun it has when told it is short of
            // firepower.
            press(window, {"Button_OK", "btn_02"}) || idle();
            return;
        case Win::Loadout:
            press(window, {"btn_01"}) || idle();
            return;
        case Win::Armoury:
            inArmoury();
            return;
        case Win::Prompt:
            // Money offers are declined: the campaign lives on what it earns. Everything else is taken. Short
            // of money in the armoury, it plays with what it has.
            if (goal_ && shown(Win::Armoury))
                giveUp(*goal_);
            press(window, {"Button_Clear"}) || press(window, {"Button_OK"}) || idle();
            return;
        case Win::Revive:
            // The endless stage goes on as long as it can. Elsewhere the offer's own button is what there is
            // to press while its card pops in, and so the offer is in effect taken, revives counted for the
            // report; a battle stalled with the gun dry declines it, waiting for the close button, so that
            // the stage is lost and played again instead of going on for ever.
            if (!endless_ && stalled_) {
                press(window, {"Button_Clear"}) || idle();
            } else if (Node* view = game().windowView(window)) {
                const bool declining = findPressable(*view, "Button_Clear") != nullptr;
                if (!press(window, {"Button_Clear", "Button_OK"}))
                    idle();
                else if (!declining && !revived_) {
                    revived_ = true; // the window stays up while its card shrinks out
                    ++result_.revives[endless_ ? kEndlessStage : stage_];
                }
            }
            return;
        case Win::Pause: // a stalled battle is left for the map
            press(window, {stalled_ && !endless_ ? "Button_home" : "Button_Continue"}) || idle();
            return;
        case Win::Result:
        case Win::EndlessResult:
            press(window, {"btn_01", "btn_02"}) || idle();
            return;
        case 0:
        case Win::Loading:
        case Win::StageLoading:
            idle();
            return;
        default:
            // A pop-up: take what it gives, or close it.
            press(window, {"Button_GetReward", "Button_go", "Button", "Button_Comfire", "Button_Continue",
                           "Button_Clear", "Button_Close", "btn_01", "Button_OK"}) ||
                tapMiddle();
            return;
        }
    }

    bool idle() {
        wait(kLookFrames);
        return true;
    }
    bool tapMiddle() {
        tap({568, 320});
        return true;
    }

    /// While the guide stands, it decides: tap where its spotlight or finger points, or anywhere for a hint.
    bool followGuide() {
        if (!shown(Win::Guide))
            return false;
        auto* overlay = dynamic_cast<DlgNewGuide*>(ui().find_window(Win::Guide));
        if (!overlay)
            return false;
        // Where it points, as a player sees it: the hand inside the lit hole, else the hole's middle.
        if (overlay->hasSpotlight())
            if (const auto at = overlay->pointsAt()) {
                tap(*at);
                return true;
            }
        if (const Sprite* finger = overlay->finger(); finger && onScreen(*finger)) {
            tap(centreOf(*finger));
            return true;
        }
        // Nothing lit but a pointing hand in a battle (the lessons there hold the fight until followed): the
        // player taps where it points, once for each showing of the step, and once more if the step still
        // stands a while later (a reload still turning took no tap). Elsewhere such a hand is a hint that the
        // player may pass by.
        if (const auto asking = top() == Win::Hud ? guideAsking(game()) : std::nullopt)
            if (const auto at = overlay->pointsAt();
                at && (asking != pointerTapped_ || frame_ - pointerTappedAt_ > kPointerRetryFrames)) {
                pointerTapped_ = asking;
                pointerTappedAt_ = frame_;
                tap(*at);
                return true;
            }
        // Otherwise a hint the player reads while the window below goes on as usual.
        return false;
    }

    void playBattle() {
        if (press(Win::Hud, {"Button_GoOn"})) // the goal tip: read, then into the fight
            return;
        if (!game().hasBattle())
            return void(idle());
        if (newBattle_) { // a battle from the map; a revive goes on with the same one
            newBattle_ = false;
            ++result_.battles;
            const auto& checkpoint = game().play().Temporary_Checkpoint();
            stage_ = checkpoint.empty() ? result_.cleared + 1 : static_cast<int>(checkpoint[0]);
            if (++result_.tries[stage_] > kRetriesPerStage)
                result_.fault = fmt::format("stage {} lost {} times", stage_, kRetriesPerStage);
            lastKills_ = -1;
        }
        watchForStall();
        if (stalled_ && !endless_ && press(Win::Hud, {"Button_Stop"}))
            return;
        const auto& clock = game().battle().scene().clock();
        result_.stageSeconds[stage_] += kLookFrames / double(kFramesPerSecond); // roughly: one look a call
        if (clock.verdict())
            return void(idle());
        const int before = frame_;
        Bot(game(), senses_.hands).play(2);
        result_.stageSeconds[stage_] +=
            (frame_ - before) / double(kFramesPerSecond) - kLookFrames / double(kFramesPerSecond);
    }

    /// A battle is stalled once the gun has been dry for a long while without a kill: the bot can only wait
    /// for pickups, and each revive brings more medkits. A stalled battle is given up (its revive declined,
    /// or left through the pause screen) and the stage played again, restocked with the gold there is.
    void watchForStall() {
        auto& controller = game().battle().controller();
        const int kills = controller.get_destroy_monster_num();
        const Hero* weapon = controller.get_hero();
        const bool dry = weapon && weapon->Bullets == 0 && weapon->AllBullets == 0;
        if (kills != lastKills_ || !dry) {
            lastKills_ = kills;
            lastKillFrame_ = frame_;
        }
        stalled_ = frame_ - lastKillFrame_ > kStallSeconds * kFramesPerSecond;
    }

    void fromMenu() {
        newBattle_ = true;
        stalled_ = false;
        const int next = result_.cleared + 1;
        if (next > lastStage_)
            return void(idle());
        if (needsArmoury(next)) {
            if (press(Win::Menu, {"btn_07"}))
                return;
            giveUp(*goal_); // no armoury yet: play with what it has
        }
        auto* menu = dynamic_cast<DlgMenu*>(ui().find_window(Win::Menu));
        MapMarker* marker = menu && menu->map() ? menu->map()->marker(next) : nullptr;
        if (!marker || !marker->region()) {
            result_.fault = fmt::format("no marker for stage {}", next);
            return;
        }
        if (marker->getMode() != StageMode::Open) // the map is still clearing the last one
            return void(idle());
        const Vec2 at = centreOf(*marker->region());
        if (!insideScreen(at)) { // bring it on: drag the map toward it
            const float dx = std::clamp(568 - at.x, -500.f, 500.f);
            dragMap(dx);
            return;
        }
        tap(at);
    }

    struct Goal {
        int stage, gun, level;
        bool roundsOnly = false; // the recommended gun is out of reach: only stock the carried one
    };

    int gunLevel(int gun) { return static_cast<int>(props().slot("Table_Gunlevel", gun)); }
    bool equipped(int gun) { return static_cast<int>(props().slot("Table_Gundeputy", 1)) == gun; }

    int rounds(int gun) { return static_cast<int>(props().slot("Table_GunbulletNum", gun)); }
    /// Rounds worth carrying into `stage` with `gun`: what its monsters' blood and helmets take at the gun's
    /// harm, at least what a boss stage takes.
    int roundsWanted(int stage, int gun) {
        const auto& tables = game().battle().tables();
        const auto it = tables.stages.normal.find(stage);
        double blood = 0;
        if (it != tables.stages.normal.end())
            for (const auto& segment : it->second.times)
                for (const auto& entry : segment)
                    for (int id : entry.ids)
                        if (const MonsterRecord* monster = tables.monster(id))
                            blood +=
                                monster->blood + (monster->helmetLevel() > 0 ? monster->helmetBlood() : 0);
        const double harm = game().data().getGunData(gun).statsAt(gunLevel(gun)).harm;
        return std::max(kRoundsWanted, static_cast<int>(blood / (kHarmsPerRound * std::max(harm, 1.0))));
    }
    /// A reserve worth topping up before `stage`: fewer rounds than it takes, and gold for a pack.
    bool shortOfRounds(int gun, int stage) {
        return gun > 0 && rounds(gun) < roundsWanted(stage, gun) &&
               props().number("Label_Money") >= game().data().getGunData(gun).bulletPackDollar;
    }

    /// True when stage `stage` recommends a gun or level the player has not readied and it can still try,
    /// or when the gun it will carry is short of rounds it can pay for.
    bool needsArmoury(int stage) {
        goal_.reset();
        selectedFamily_ = 0;
        const int carried = static_cast<int>(props().slot("Table_Gundeputy", 1));
        const auto& stages = game().battle().tables().stages.normal;
        if (const auto it = stages.find(stage);
            !givenUp_.count(stage) && it != stages.end() && it->second.weaponId[0] > 0) {
            const Goal goal{stage, it->second.weaponId[0], std::max(1, it->second.weaponId[1])};
            if (gunLevel(goal.gun) < goal.level || !equipped(goal.gun) || shortOfRounds(goal.gun, stage)) {
                goal_ = goal;
                return true;
            }
        }
        if (stocked_.count(stage) || !shortOfRounds(carried, stage))
            return false;
        goal_ = Goal{stage, carried, gunLevel(carried), true};
        return true;
    }

    /// Marks the goal as beyond reach: the stage is played with what the player has.
    void giveUp(const Goal& goal) { (goal.roundsOnly ? stocked_ : givenUp_).insert(goal.stage); }
    bool givenUp(const Goal& goal) { return (goal.roundsOnly ? stocked_ : givenUp_).count(goal.stage) > 0; }

    /// Readies the goal's gun as a player would: its family's row, then unlock, upgrade, evolve and equip
    /// until it stands in the first slot at the recommended level; back to the map when done or stuck.
    void inArmoury() {
        auto back = [this] {
            goal_.reset();
            press(Win::Armoury, {"btn_01", "btn_02", "btn_03"}) || idle();
        };
        if (!goal_ || givenUp(*goal_))
            return back();
        if (press(Win::Armoury, {"Button_go", "Button_Change"})) // a reveal's button, the slot choice
            return;
        const Goal goal = *goal_;
        const int family = (goal.gun + 1) / 2;
        if (selectedFamily_ != family) {
            Node* view = game().windowView(Win::Armoury);
            std::vector<Node*> rows;
            collect(view, "Panel_Node", rows);
            if (static_cast<int>(rows.size()) < family)
                return giveUp(goal);
            if (Node* button = findPressable(*rows[static_cast<size_t>(family) - 1], "Button")) {
                tap(centreOf(*button));
                selectedFamily_ = family;
                return;
            }
            return giveUp(goal);
        }
        const int current = static_cast<int>(props().slot("GunInit_Tabel", family));
        const char* action = nullptr;
        if (goal.roundsOnly)
            action = shortOfRounds(goal.gun, goal.stage) ? "Button_BuyBullet" : nullptr;
        else if (current != goal.gun &&
                 goal.gun % 2 == 0) // the family's second gun comes by evolving the first
            action = gunLevel(current) < 4 ? "Button_Upgrade" : "Button_Evolution";
        else if (gunLevel(goal.gun) == 0)
            action = "Button_UnlockGuns";
        else if (gunLevel(goal.gun) < goal.level)
            action = "Button_Upgrade";
        else if (!equipped(goal.gun))
            action = "Button_Use";
        else if (shortOfRounds(goal.gun, goal.stage))
            action = "Button_BuyBullet";
        if (!action)
            return back();
        if (!press(Win::Armoury, {action}))
            giveUp(goal);
    }

    /// The names of the buttons window `id` shows ready to press, for a report.
    std::string buttonsOf(int id) {
        std::string names;
        std::function<void(Node&)> walk = [&](Node& node) {
            if (!onScreen(node))
                return;
            const auto* widget = dynamic_cast<const Widget*>(&node);
            if (widget && widget->touchEnabled() && widget->enabled())
                names += node.name() + " ";
            for (const auto& child : node.children())
                walk(*child);
        };
        if (Node* view = game().windowView(id))
            walk(*view);
        return names.empty() ? "nothing" : names;
    }

    static void collect(Node* root, std::string_view name, std::vector<Node*>& out) {
        if (!root)
            return;
        if (root->name() == name && onScreen(*root))
            out.push_back(root);
        for (const auto& child : root->children())
            collect(child.get(), name, out);
    }

    /// Counts the endless stage's map changes; false once it has made enough, or has ended short of them.
    bool followEndless() {
        if (!game().hasBattle())
            return true;
        const MapRecord* map = game().battle().scene().m_mapData();
        if (map && map->id != endlessMap_) {
            if (endlessMap_)
                ++result_.endlessChanges;
            endlessMap_ = map->id;
        }
        if (result_.endlessChanges >= endlessChanges_)
            return false;
        if (top() == Win::EndlessResult || (top() == Win::Menu && frame_ > 0 && !shown(Win::Hud))) {
            result_.fault =
                fmt::format("the endless stage ended after {} map changes", result_.endlessChanges);
            return false;
        }
        return true;
    }

    void dragMap(float dx) {
        const Vec2 from{568, 320};
        senses_.hands.touch(InputType::TouchBegan, 0, from);
        for (int i = 1; i <= 12; ++i) {
            wait(1);
            senses_.hands.touch(InputType::TouchMoved, 0, from + Vec2{dx * static_cast<float>(i) / 12, 0});
        }
        senses_.hands.touch(InputType::TouchEnded, 0, from + Vec2{dx, 0});
        wait(kLookFrames * 2);
    }

    Senses senses_;
    int lastStage_;
    int endlessChanges_;
    bool endless_ = false;
    int endlessMap_ = 0;
    bool trace_ = std::getenv("DUSKLINE_CAMPAIGN_TRACE") != nullptr;
    int frame_ = 0;
    std::optional<std::uint64_t> pointerTapped_; // the showing of a pointer step it tapped, and when
    int pointerTappedAt_ = 0;
    bool newBattle_ = true; // the next battle seen comes from the map
    bool revived_ = false;  // the revive offer on screen has been taken
    bool stalled_ = false;  // the battle under way is stalled (see watchForStall)
    int lastKills_ = -1;    // kills when last seen, and the frame of the last kill or of a loaded gun
    int lastKillFrame_ = 0;
    int stage_ = 0;
    std::optional<Goal> goal_;
    int selectedFamily_ = 0;
    std::set<int> givenUp_; // stages it could not ready the recommended gun for
    std::set<int> stocked_; // stages it bought what rounds it could for
    CampaignResult result_;
};

} // namespace

CampaignResult playCampaign(Senses senses, int lastStage, int endlessChanges, double maxSeconds) {
    return Campaign(std::move(senses), lastStage, endlessChanges).run(maxSeconds);
}

} // namespace dl::playtest
