/*
 * Runs the boot sequence as a chain of nested setState calls: the entry action of one state enters
 * the next, until "scene" switches no further.
 */
#include "core/BootStates.h"

#include "platform/Log.h"

namespace dl {

BootStates::BootStates(Hooks hooks) : hooks_(std::move(hooks)) {
    auto nothing = [] {};
    // The entry actions capture this, so the machine must stay at one address once built.
    states_ = {
        {"update", [this] { setState("loading"); }, nothing},
        {"loading",
         [this] {
             if (hooks_.loadWorld)
                 hooks_.loadWorld();
             setState("login");
         },
         nothing},
        {"login", [this] { setState("scene"); }, nothing},
        {"choose", nothing, nothing},
        {"scene",
         [this] {
             if (hooks_.openScene)
                 hooks_.openScene();
         },
         nothing},
        {"combat", nothing, nothing},
    };
}

const BootStates::State* BootStates::find(std::string_view name) const {
    for (const auto& state : states_)
        if (state.name == name)
            return &state;
    return nullptr;
}

bool BootStates::setState(std::string_view name) {
    const State* next = find(name);
    if (!next) {
        logInfo("GameStateManager has not this state:\t{}", name);
        return false;
    }
    if (const State* current = find(current_)) {
        current->leave();
        current_.clear();
    }
    // Set before enter(), since a nested setState changes current_ again; assigned afterwards,
    // "loading" would overwrite "scene". The name is taken from next because the argument may view
    // current_, just cleared.
    current_ = next->name;
    next->enter();
    return true;
}

void BootStates::connFailure() {
    logInfo("ConnFailure_Test.");
}
void BootStates::connClose() {
    logInfo("ConnClose_Test.");
}

} // namespace dl
