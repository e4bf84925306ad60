#pragma once
// What the player services need of the window layer, which implements it: open a window, open the prompt box
// on a purchase question, and push named values into a window so that it can show them.
#include "data/OfferTables.h"
#include "player/ProfileValue.h"

#include <functional>
#include <optional>

namespace dl {

/// The outcome handed to continuations: the player confirmed (or the thing was done), or it was refused.
enum class Result { Refused, Done };

/// A value a window can show under a field name.
using FieldValue = std::variant<double, bool, std::string, ProfileList>;

/// Anything whose values windows bind by name: the profile, the stage run.
class FieldSource {
public:
    virtual ~FieldSource() = default;
    /// Absent when the source has no such field, or it was never set.
    virtual std::optional<FieldValue> field(std::string_view name) const = 0;
};

/// A row of the prompt table, copied, with what its two buttons do.
struct PurchasePrompt {
    PromptRecord row;
    std::function<void()> CallbuttonOK;
    std::function<void()> CallbuttonNo;
};

class WindowPort {
public:
    virtual ~WindowPort() = default;
    virtual void showWindow(int id) = 0;
    /// Shows the prompt box; its OK and cancel buttons run the callbacks after it has closed.
    virtual void showPrompt(PurchasePrompt prompt) = 0;
    /// Hands a window the values it binds by name.
    virtual void updateWindow(int id, const FieldSource& fields) = 0;
};

} // namespace dl
