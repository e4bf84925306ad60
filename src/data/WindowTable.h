#pragma once
// The window table: each window id's name, layout file, back-key flag, message buttons and texture format.
#include "data/RecordReader.h"

#include <optional>

namespace dl {

/// Window ids, as the window table numbers them (14 has no window).
namespace WindowId {
constexpr int Landing = 1, GameLoading = 2, Menu = 3, Briefing = 4, Loadout = 5, NewZombie = 6, Hud = 7,
              StageResult = 8, Achievements = 9, Mercenaries = 10, Armoury = 11, PrizeWheel = 12,
              DailyTasks = 13, Pause = 15, StageLoading = 16, Boarding = 17, LevelUp = 18, PromptBox = 19,
              StageReward = 20, WeaponReveal = 21, Shop = 22, DailyLogin = 23, GiftBag = 24, Settings = 25,
              Guide = 26, GuideEditor = 27, GuideOverlay = 28, TankUnlock = 29, GoldMine = 30,
              ReviveOffer = 31, FirstBagOffer = 32, ValueBagOffer = 33, WeaponOffer = 34, EndlessResult = 35,
              PropReveal = 36, StoreLogin = 37;
} // namespace WindowId

enum class PixelFormat { Auto, RGB5A1, RGBA4444 };

struct WindowRecord {
    int id = 0;
    std::string name;
    std::string jsonfile; // relative to the layout folder
    bool enableBack = false;
    std::vector<std::string> btns; // buttons whose clicks become bus messages
    std::optional<PixelFormat> format;
};

WindowRecord readWindow(const RecordReader& r);

} // namespace dl
