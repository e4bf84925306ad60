#include "screens/stage/DlgTask.h"

#include "data/DataManager.h"
#include "data/WindowTable.h"
#include "engine/widget/WidgetValues.h"
#include "player/PlayManager.h"

#include <fmt/format.h>

namespace dl {

namespace {

constexpr int kHeads = 5;

const char* familyWord(int gun) {
    switch ((gun + 1) / 2) {
    case 1:
        return "手枪";
    case 2:
        return "机枪";
    case 3:
        return "穿甲枪";
    default:
        return "大杀器";
    }
}

} // namespace

DlgTask::DlgTask(WindowServices& services, const StageTable<StageRecord>& stages)
    : Dlgbase(services, WindowId::Briefing), stages_(stages) {
    reset();
}

void DlgTask::reset() {
    setBackdropAlpha(100);
}

void DlgTask::create() {
    Dlgbase::create();
    RegBtn([this] { playSound("sounds/Button.mp3"); });
}

void DlgTask::show() {
    Dlgbase::show();
    const auto& checkpoint = services_.play->Temporary_Checkpoint();
    const int stage = checkpoint.empty() ? 0 : static_cast<int>(checkpoint[0]);
    const auto it = stages_.find(stage);
    if (it == stages_.end())
        return;
    const StageRecord& record = it->second;
    auto text = [this](const char* name, std::string value) {
        if (auto node = seekNode(name))
            setWidgetText(*node, std::move(value));
    };
    text("Label_Task", record.raidInfo);
    text("Label_TaskInfo", record.raidInfo1);
    text("Label_TaskInfo_1", record.raidInfo2);
    const auto& reward = record.raidRewardDollar;
    text("Label_GodNum", reward.size() > 0 ? displayText(reward[0].amount) : "0");
    text("Label_DiamondsNum", reward.size() > 1 ? displayText(reward[1].amount) : "0");
    for (int i = 1; i <= kHeads; ++i)
        if (auto head = seekNode(fmt::format("Image_Head{}", i)))
            head->setOpacity(i <= record.difficulty ? 255 : 70);
    const int gun = record.weaponId[0];
    if (gun > 0) {
        text("Gun_Name", services_.data.getGunData(gun).name);
        text("Gun_Level", fmt::format("推荐{} {}级", familyWord(gun), record.weaponId[1]));
    }
}

} // namespace dl
