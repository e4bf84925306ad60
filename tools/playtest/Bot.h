#pragma once
// Players that drive the battle through the real input alone. The bot sees where targets are, but acts
// only as a finger and a keyboard would: it drags the map to put a target under the crosshair at a human
// pace, holds fire while one is there, reloads, throws grenades into crowds, takes medkits when low and
// confirms the box of a pickup.
// The monkey taps, double-taps, drags and presses keys at random from a seed.
#include "platform/Geometry.h"
#include "platform/Input.h"
#include "platform/Random.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace dl {
class Game;
class Hero;
class Zombie;
} // namespace dl

namespace dl::playtest {

/// What a player may do: a touch or key event, and one frame of the game.
struct Hands {
    std::function<void(InputType, int, Vec2)> touch;
    std::function<void(InputType, Key)> key;
    std::function<void()> frame;
};

/// The guide's step on screen when it asks for a touch (a lit control or a pointing hand), told apart from
/// every other showing of a step; none while the guide asks for nothing.
std::optional<std::uint64_t> guideAsking(Game& game);

class Bot {
public:
    Bot(Game& game, Hands hands) : game_(game), hands_(std::move(hands)) {}
    /// Plays until the battle is decided (or a result or revive window shows), or until the guide asks for a
    /// touch that it did not ask for when play began; at most `seconds`.
    void play(double seconds);

private:
    /// How far the near layer must move to bring the best target under the crosshair; none without one.
    std::optional<Vec2> aimOffset();
    /// Offers the boss's first unshot ring to `consider`; false outside a ring phase.
    template <typename Consider> bool aimAtRing(const Zombie& boss, Consider&& consider);
    /// Reads the prompt box of a pickup for a moment and presses its button; false when none is up.
    bool confirmPrompt(int& frame, int limit);
    /// A moment to read what is shown, and a tap of one finger; both count their frames.
    void read(int& frame, int limit);
    void tap(Vec2 at, int& frame);
    /// Closes the new-enemy card by a tap once it can be closed.
    bool closeCard(int& frame, int limit);
    /// Whether the reload button, pressed dry, would buy magazines for `weapon` with the gold at hand.
    bool canBuyRounds(const Hero& weapon);
    void setFiring(bool on);
    bool finished();

    Game& game_;
    Hands hands_;
    std::optional<std::uint64_t> guideAtStart_;
    bool firing_ = false;
    int grenadeCooldown_ = 0;
    int ringsLeft_ = 0;      // unshot rings of the ring phase in sight, as last aimed
    int ringsBefore_ = 0;    // the same a look earlier
    int screenedFrames_ = 0; // frames on a ring that took no bullet
};

/// Random taps, double taps, drags and keys for `seconds`, from `seed`. Fails, naming what it saw, when a
/// count the player sees goes below zero or when nothing on screen moves on for five minutes of play; a tap
/// on quit starts the game again through `restart`.
std::optional<std::string> monkey(const std::function<Game&()>& game, Hands hands,
                                  const std::function<void()>& restart, std::uint64_t seed, double seconds);

} // namespace dl::playtest
