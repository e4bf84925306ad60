#pragma once
// The bus message table: for each message id the receiving system, what it is to do, the target window and
// the windows to hide. The event-log ids and slots live here too: both are tables of the game's services.
#include "data/RecordReader.h"

#include <string_view>

namespace dl {

/// The three systems of the bus, numbered as the message table numbers them.
enum class BusSystemKind { UI = 1, PROP = 2, PLAY = 3 };

std::string_view systemName(BusSystemKind kind); // "UI", "PROP", "PLAY"

struct MessageRow {
    std::string id;
    BusSystemKind sysType = BusSystemKind::UI;
    std::string UIevenType;
    int tag = 0;
    std::vector<int> hide;
};

/// A recorded event's mode: once per installation, every occurrence until taken, every occurrence for good.
enum class LogMode { Single, Reiteration, Reset };

char modeLetter(LogMode mode); // 'a', 'b', 'c'

struct LogIdRecord {
    std::string id;
    int logInterval = 0;            // seconds
    std::optional<LogMode> logType; // empty: a mode the queue does not know
};

struct LogSlotRecord {
    int id = 0;
    std::string logID_o; // empty: the slot is switched off
};

MessageRow readMessage(const RecordReader& r);
LogIdRecord readLogId(const RecordReader& r);
LogSlotRecord readLogSlot(const RecordReader& r);

} // namespace dl
