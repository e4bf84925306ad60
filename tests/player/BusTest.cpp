/*
 * Drives the message bus, the keypad registry and the notification center with recording doubles,
 * and checks how each treats duplicate registrations, unknown ids and messages of another kind.
 * The bus tests build a Server over the shared tables, register systems under a type key, send a
 * message id with a sender number, and then compare what the systems noted down. A system has to
 * be registered before a send can reach it.
 */
#include "Fixtures.h"
#include "platform/Log.h"
#include "player/NotificationCenter.h"
#include "player/Server.h"

#include <gtest/gtest.h>

using namespace dl;
using namespace dl::test;

namespace {

// Notes a message as "id@from", so one string comparison covers both the id and the sender. The
// hook runs after the note is stored, so a nested send finds the outer message already recorded.
struct RecordingSystem : BusSystem {
    std::string key;
    std::vector<std::string> received;
    std::function<void()> onMessage;
    explicit RecordingSystem(std::string k) : key(std::move(k)) {}
    std::string_view sysType() const override { return key; }
    void even(const MessageRow& row, int from, const std::any&) override {
        received.push_back(row.id + "@" + std::to_string(from));
        if (onMessage)
            onMessage();
    }
};

struct Keys : KeySystem {
    std::string key;
    std::vector<int> codes;
    explicit Keys(std::string k) : key(std::move(k)) {}
    std::string_view sysType() const override { return key; }
    void OnKeyEven(int code) override { codes.push_back(code); }
};

} // namespace

TEST(Bus, DeliversToTheRowsSystemSynchronouslyAndReentrantly) {
    Server bus(tables());
    RecordingSystem ui("UI"), prop("PROP");
    bus.RegSYS(ui);
    bus.RegSYS(prop);
    // A handler that sends again: the inner message arrives before the outer send returns.
    ui.onMessage = [&] {
        ui.onMessage = nullptr;
        bus.send("PROP_Update", 22);
    };
    bus.send("4_btn_02", 4);
    EXPECT_EQ(ui.received, std::vector<std::string>{"4_btn_02@4"});
    EXPECT_EQ(prop.received, std::vector<std::string>{"PROP_Update@22"});
    // The inner send selected PROP last, and returning to the outer send does not put UI back.
    EXPECT_EQ(bus.sys(), &prop);
}

TEST(Bus, DropsUnknownIdsAndUnregisteredSystems) {
    Server bus(tables());
    RecordingSystem ui("UI");
    bus.RegSYS(ui);
    LogCapture log;
    // The two sends fail at different steps: "3_btn_10" has no message row at all, while
    // "PLAYupdate" has a row whose system type, PLAY, nobody registered. Both are logged and
    // dropped without throwing.
    bus.send("3_btn_10", 3);
    bus.send("PLAYupdate", 3);
    EXPECT_TRUE(ui.received.empty());
    EXPECT_TRUE(log.contains(">>>>消息ID不存在:3_btn_10"));
    EXPECT_TRUE(log.contains(">>>>系统类型不存在:PLAY"));
}

TEST(Bus, RegistrationKeepsOneObjectAKey) {
    Server bus(tables());
    RecordingSystem first("PROP"), second("PROP");
    LogCapture log;
    bus.RegSYS(first);
    bus.RegSYS(first);
    EXPECT_TRUE(log.contains(">>>>该类型已存在:PROP"));
    bus.RegSYS(second); // another object under a taken key replaces the first
    bus.send("PROP_Update", 22);
    EXPECT_TRUE(first.received.empty());
    EXPECT_EQ(second.received.size(), 1u);

    KeypadManager keypad;
    Keys a("UI"), b("UI");
    keypad.RegSYS(a);
    keypad.RegSYS(b); // the first system of a key stays
    keypad.OnKeyEven(6);
    EXPECT_EQ(a.codes, std::vector<int>{6});
    EXPECT_TRUE(b.codes.empty());
}

TEST(NotificationCenterTest, KeepsObserversByKindAndPassesOnInterfaceMessages) {
    struct Recording final : NotificationCenter {
        std::vector<int> seen;
        void UI_analyze(const std::any& information) override {
            seen.push_back(std::any_cast<int>(information));
        }
    } center;
    center.init();
    int a = 0, b = 0;
    center.registerObserver(&a, "shop");
    center.registerObserver(&b, "shop");
    center.registerObserver(&a, "shop");
    // Observers may repeat. The list is a, b, a at this point, and unregistering removes just the
    // first match, which leaves b, a in that order.
    center.unregisterObserver(&a, "shop");
    center.unregisterObserver(&a, "map"); // no such kind: nothing
    EXPECT_EQ(*center.observers("shop"), (std::vector<NotificationCenter::Observer>{&b, &a}));
    EXPECT_EQ(center.observers("map"), nullptr);

    // The payload must be an int, because the any_cast in UI_analyze throws on another type. The
    // null message and the "NET" one are ignored, so 8 never shows up in seen.
    const NotificationCenter::Message ui{NotificationCenter::UI_CENTER, 7}, other{"NET", 8};
    center.msn_to_center(nullptr);
    center.msn_to_center(&other);
    center.msn_to_center(&ui);
    EXPECT_EQ(center.seen, std::vector<int>{7});
}
