#pragma once
// A player for the whole campaign. It looks at the screen as a person would (which windows are up, where the
// guide points, what a stage recommends) and acts by taps alone: it follows the guide, takes the next open
// stage on the map, readies the recommended gun in the armoury with the gold it has earned, plays each battle
// with the bot and presses on through results, rewards and pop-ups. Offers are declined, so everything it
// owns it has won.
#include "Bot.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace dl {
class Node;
}

namespace dl::playtest {

/// What the campaign player can see and do.
struct Senses {
    std::function<Game&()> game;
    Hands hands;
    /// One tap at a point of the screen (design units, y up), with the frames it takes.
    std::function<void(Vec2)> tapAt;
    /// Starts a stage as its menu entry would, for the one entry the menu keeps hidden.
    std::function<void(int)> startStage;
};

struct CampaignResult {
    int cleared = 0;                    // normal stages cleared when it stopped
    int battles = 0;                    // battles played, lost ones included
    int endlessChanges = 0;             // map changes seen in the endless stage
    double seconds = 0;                 // game time
    std::optional<std::string> fault;   // why it stopped short, if it did
    std::map<int, int> tries;           // battles a stage took
    std::map<int, int> revives;         // revives taken in a stage's battles
    std::map<int, double> stageSeconds; // game seconds its battles took, revives included
};

/// Plays until stage `lastStage` is cleared and then the endless stage through `endlessChanges` map changes,
/// or until it is stuck (no progress for a long while) or has spent `maxSeconds` of game time.
CampaignResult playCampaign(Senses senses, int lastStage, int endlessChanges, double maxSeconds);

} // namespace dl::playtest
