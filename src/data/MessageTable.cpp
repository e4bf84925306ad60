/*
 * Reads the message and event-log tables and gives the text forms of their enums. Message systems
 * are stored as numbers and log modes as letters, and the two readers treat unknown values
 * differently: a bad system number fails the record, while a bad mode letter is accepted and
 * leaves the mode empty.
 */
#include "data/MessageTable.h"

namespace dl {

std::string_view systemName(BusSystemKind kind) {
    switch (kind) {
    case BusSystemKind::UI:
        return "UI";
    case BusSystemKind::PROP:
        return "PROP";
    case BusSystemKind::PLAY:
        return "PLAY";
    }
    // Reached just for a value outside the enum, such as one cast from an unchecked integer.
    return "";
}

char modeLetter(LogMode mode) {
    switch (mode) {
    case LogMode::Single:
        return 'a';
    case LogMode::Reiteration:
        return 'b';
    case LogMode::Reset:
        return 'c';
    }
    return '?';
}

MessageRow readMessage(const RecordReader& r) {
    MessageRow m{r.text("id"), BusSystemKind::UI, r.text("UIevenType"), r.integer("tag"), {}};
    int sys = r.integer("sysType");
    // The range is checked before the cast, because casting would accept other numbers too and
    // systemName would then return an empty name.
    if (sys < 1 || sys > 3)
        r.fail("sysType", "expected 1, 2 or 3");
    m.sysType = static_cast<BusSystemKind>(sys);
    if (r.has("hide"))
        m.hide = r.integers("hide");
    return m;
}

LogIdRecord readLogId(const RecordReader& r) {
    LogIdRecord l{r.text("id"), r.integer("logInterval"), {}};
    // modeLetter is the reverse of this mapping, so a new mode has to be added in both places.
    std::string t = r.text("logType");
    if (t == "a")
        l.logType = LogMode::Single;
    else if (t == "b")
        l.logType = LogMode::Reiteration;
    else if (t == "c")
        l.logType = LogMode::Reset;
    return l;
}

LogSlotRecord readLogSlot(const RecordReader& r) {
    return {r.integer("id"), r.text("logID_o")};
}

} // namespace dl
