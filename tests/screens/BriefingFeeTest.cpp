/*
 * Opens the stage briefing with the stage tables from the assets and checks the price of an
 * endless run, both as shown and as charged. Run counts and balances go in through props,
 * setCheckpoint brings up the briefing, and time must pass before labels and windows are read.
 */
#include "../ui/WindowFixture.h"

#include "core/Timer.h"
#include "data/WindowTable.h"
#include "engine/widget/WidgetValues.h"
#include "platform/SaveStore.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "screens/stage/DlgTask.h"

namespace dl::test {
namespace {

/// Outlives the windows, whose timers it records.
struct Timers {
    TimerRegistry timers;
};

// Bases are destroyed in reverse order, so Timers has to stand before WindowFixture.
struct BriefingFee : Timers, WindowFixture {
    MemoryStore store;
    PropManager props{data, store};
    // Declared as a member so that props.init() runs before play is constructed.
    bool opened = props.init();
    PlayManager play{data, props, ui, [] { return std::int64_t{0}; }};
    StageRecords stages = loadStageTables(std::filesystem::path(DL_ASSETS_DIR) / "data");
    DlgTask* task = nullptr;

    BriefingFee() {
        StageTables scoring;
        for (auto [from, to] :
             {std::pair{&stages.normal, &scoring.normal}, std::pair{&stages.bonus, &scoring.bonus},
              std::pair{&stages.endless, &scoring.endless}})
            for (const auto& [id, record] : *from)
                (*to)[id] = record.scoring();
        data.attachStages(std::move(scoring));
        ui.services().props = &props;
        ui.services().play = &play;
        auto t = std::make_unique<DlgTask>(ui.services(), stages, timers);
        // The raw pointer is taken before ownership moves to ui; it is valid only as long as ui
        // keeps the window.
        task = t.get();
        ui.add(std::move(t));
    }
    std::string feeAfterRuns(int runs) {
        props.SaveProp_str("int_Day_Endless_Times", static_cast<double>(runs));
        play.setCheckpoint(kEndlessStage);
        seconds(0.5);
        return widgetText(*task->seekNode("Lable_TakeGold")).value_or("");
    }
};

TEST_F(BriefingFee, TheDaysRunsPickTheFeeAndTheLastOneHoldsPastTheList) {
    EXPECT_EQ(feeAfterRuns(0), "消耗金币 :20000");
    EXPECT_EQ(feeAfterRuns(1), "消耗金币 :30000");
    EXPECT_EQ(feeAfterRuns(3), "消耗钻石 :30");
    EXPECT_EQ(feeAfterRuns(7), "消耗钻石 :30");
}

TEST_F(BriefingFee, AcceptingChargesTheFeeAndLeavesTheBriefing) {
    props.SaveProp_str("Label_Money", 25000.0);
    // The strongest gun passes any recommendation.
    props.SaveProp_str("Table_Gundeputy", makeList({8}));
    // Called for its side effect of opening the briefing with no runs counted, where the fee is
    // 20000 gold; 25000 therefore leaves 5000.
    feeAfterRuns(0);
    tap(*task->seekNode("btn_02"));
    seconds(0.5);
    EXPECT_FALSE(task->seekNode("Panel_01")->visible());
    EXPECT_EQ(props.number("Label_Money"), 5000);
    EXPECT_FALSE(ui.isShown(WindowId::Briefing));
}

} // namespace
} // namespace dl::test
