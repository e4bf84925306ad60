/*
 * Builds and draws the armoury window and runs its reveal animation. create() builds the nodes and
 * hooks up callbacks, and show() picks a family and then calls the redraw methods, which read the
 * profile lists afresh on each call. The selection is held as a family number in gunuse_, and
 * gun() turns it into a gun number through GunInit_Tabel, so changing that list changes what all
 * redraws show. bUnlock_ and blevelMax_ are not derived on redraw: callers must set them before
 * setButton(). The reveal runs as a chain from setPanel_01() through revealStepDone() to
 * revealDone(), driven by animation events.
 */
#include "screens/armoury/DlgWeapon.h"

#include "core/Shake.h"
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Lookup.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetValues.h"
#include "player/LogServerManager.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "player/Server.h"
#include "ui/GunStatBars.h"
#include "ui/TQShader.h"
#include "ui/UIButton.h"

#include <fmt/format.h>

namespace dl {

namespace {

// Indexed by weaponClass() - 1, with the class clamped to 1..4 at both uses so that a record
// outside that range cannot read past the array.
constexpr const char* kFamilyNames[] = {"手枪", "机枪", "穿甲枪", "大杀器"};
constexpr const char* kGunPictures = "CUI/NewUI/Weapon/";
constexpr const char* kStarEmpty = "CUI/NewUI/Weapon/Star_1.png";
constexpr const char* kStarFull = "CUI/NewUI/Weapon/Star.png";
// The frame at which a gun's animation is frozen when it should look like a still picture, both in
// the gun view and at the start of the reveal.
constexpr int kStillFrame = 25;
constexpr float kGunTilt = 10;
// The gun view fits the armoury's well; the reveal shows it at full size.
constexpr float kGunViewScale = 0.72f;
constexpr int kLogSlot = 9;
// The reveal: the panel's shake as the gun lands, and the light stream laid over the panel at its end.
constexpr Shake::Parameters kRevealShake{{25, 25}, 1, 10, 100};
constexpr const char* kStreamShader = "scripts/opengl/shader/stream.fsh";
// Integer division gives a texture of 378 by 213.
constexpr int kStreamWidth = 1136 / 3, kStreamHeight = 640 / 3;

// The middle of a node in its own coordinates, which is the space its children are positioned in.
Vec2 centreOf(const Node& node) {
    return {node.contentSize().width / 2, node.contentSize().height / 2};
}

} // namespace

// Besides setting the starting state, the constructor registers AddMomey under this window's id,
// so the guide can call it by name. The handler captures this and so relies on the window still
// existing when it is called.
DlgWeapon::DlgWeapon(WindowServices& services, const ScreenServices& screens, General& general)
    : Dlgbase(services, WindowId::Armoury), screens_(screens), general_(general) {
    reset();
    if (services_.guideMethod)
        services_.guideMethod(UI_ID(), "AddMomey", [this](const auto&) { AddMomey(); });
}

DlgWeapon::~DlgWeapon() = default;

// Drops the nodes and helpers that create() builds and puts the selection and flags back to their
// starting values. After it, the pointers are null until create() has run again, so the redraw
// methods must not be called in between.
void DlgWeapon::reset() {
    gunuse_ = 1;
    bUnlock_ = true;
    blevelMax_ = bgunUpdata_ = upgradeViaOffer_ = false;
    rows_.clear();
    gunView_ = revealGun_ = revealGlow_ = revealBurst_ = nullptr;
    stars_ = {};
    fullStars_ = {};
    bars_.reset();
    panel01_ = panel02_ = panel03_ = nullptr;
    // A shake still in progress is stopped before the pointer to it is released, because
    // afterwards this window has no handle left to stop it with.
    if (revealShake_ && revealShake_->running())
        revealShake_->shakeStop();
    revealShake_.reset();
    revealStream_.reset();
}

// Reading the profile.
int DlgWeapon::gun() const {
    // Lists are addressed by positions counted from 1: family 2 reads the second entry, the same
    // one completeEvolve() writes at index gunuse_ - 1.
    return slotInt(*services_.props->list("GunInit_Tabel"), gunuse_);
}

// Level 0 means locked and 1 is a freshly unlocked gun. Each upgrade adds 1, so the number of
// upgrades made, and of full stars, is the level minus 1.
int DlgWeapon::level(int g) const {
    return slotInt(*services_.props->list("Table_Gunlevel"), g);
}

const WeaponRecord& DlgWeapon::record(int g) const {
    return services_.data.getGunData(g);
}

// Looks through however many slots the profile has, one or two. An empty slot holds 0.
bool DlgWeapon::equipped(int g) const {
    for (double slot : *services_.props->list("Table_Gundeputy"))
        if (static_cast<int>(slot) == g)
            return true;
    return false;
}

// Callers change the list in place through the pointer from props->list() and then call this to
// store it. An edit without this call is not handed to SaveProp_str.
void DlgWeapon::saveList(const char* key) const {
    services_.props->SaveProp_str(key, services_.props->list(key));
}

// Replaces whatever stood in the first slot and stores the list. With slots {1, 5}, putting in gun
// 3 gives {3, 5}, while putting in gun 5 changes nothing and saves nothing.
void DlgWeapon::putInSlot1(int g) {
    auto& slots = *services_.props->list("Table_Gundeputy");
    // A gun stands in one slot at most: one already in the second slot stays there.
    if (slots.size() > 1 && static_cast<int>(slots[1]) == g)
        return;
    slots[0] = g;
    saveList("Table_Gundeputy");
}

// Subtracts without checking the balance, so callers compare it with the price first or wait for
// the offer to report Done. The money display is refreshed here, and callers need not do it
// themselves.
void DlgWeapon::pay(const char* key, double price) {
    services_.props->SaveProp_str(key, services_.props->number(key) - price);
    refreshMoney();
}

void DlgWeapon::refreshMoney() {
    screens_.play.init();
    services_.bus.send("PLAYupdate", WindowId::Armoury, std::string());
}

// Looks first for a family whose current gun is g, then falls back to the class in the gun's own
// record. The fallback covers a base gun already replaced by its evolved one. A number that is in
// neither place gives an empty result, which show() turns into family 1.
std::optional<int> DlgWeapon::ChangeGunID(int g) const {
    std::optional<int> family;
    const auto& current = *services_.props->list("GunInit_Tabel");
    for (int f = 1; f <= kFamilies; ++f)
        if (slotInt(current, f) == g)
            family = f;
    // The count() test comes first so that record() is asked only for a gun number that exists in
    // the data.
    if (!family && services_.data.getAllGunData().count(g))
        family = record(g).weaponClass();
    return family;
}

void DlgWeapon::create() {
    auto& cache = services_.engine.service<ArmatureCache>();
    // Files that are absent are skipped, which is why the decorative glows further down ask
    // isLoaded() before creating their armature.
    for (const char* file : {"CUI/Armature/weapons.ExportJson", "CUI/Armature/js_cjtx.ExportJson",
                             "CUI/Armature/js_cjtx_1.ExportJson"})
        if (services_.engine.assets().exists(file))
            cache.load(file);
    Dlgbase::create();
    // The row's three message buttons, each with its own sound before its message.
    for (auto [name, sound] :
         {std::pair{"btn_01", "sounds/PartnerSlide.mp3"}, std::pair{"btn_02", "sounds/Button.mp3"},
          std::pair{"btn_03", "sounds/Button.mp3"}})
        if (auto b = seek<Widget>(name))
            UIButton::create(b, name, [this, name = std::string(name), sound = std::string(sound)] {
                playSound(sound);
                services_.bus.send(fmt::format("11_{}", name), WindowId::Armoury);
            });
    wireActions();

    // The family list: one row a family, stacked from the top.
    auto list = seek<ScrollView>("ScrollView");
    // This node is only a template: it stays hidden, and each family gets a clone that is made
    // visible again.
    auto row = seekNode("Panel_Node");
    row->setVisible(false);
    const float h = row->contentSize().height;
    // Counts two gun records to a family, the base gun and the evolved one that follows it, so 8
    // records give 4 rows.
    const int count = static_cast<int>(services_.data.getAllGunData().size()) / 2;
    list->setInnerSize({list->contentSize().width, h * static_cast<float>(count)});
    for (int i = 1; i <= count; ++i) {
        auto clone = row->clone();
        clone->setVisible(true);
        clone->setAnchor({0, 0});
        // With the anchor at the bottom left, the position is the row's lower edge, measured up
        // from the bottom. With an inner height of 400 and rows 100 high, row 1 sits at 300 and
        // row 4 at 0.
        clone->setPosition({0, list->innerSize().height - h * static_cast<float>(i)});
        list->inner()->addChild(clone);
        if (auto button = findWidget<Widget>(*clone, "Button"))
            UIButton::create(button, "Button", [this, i] {
                playSound("sounds/WeaponSelect.mp3");
                // selectGun() must come first because gun() depends on the family it sets. The two
                // flags follow, since setButton() reads them rather than working them out. Tapping
                // the row already selected changes no family but still redraws.
                selectGun(i);
                const int g = gun();
                bUnlock_ = level(g) > 0;
                // The level starts at 1 and levelMax counts upgrades, so a gun with levelMax 3 is
                // complete at level 4.
                blevelMax_ = level(g) - 1 == record(g).levelMax;
                setGunlevel(false);
                setScrollView();
                setButton();
                setGunView();
            });
        if (auto image = findWidget(*clone, "Image"); image && cache.isLoaded("js_cjtx")) {
            auto glow = cache.create("js_cjtx");
            glow->setPosition(centreOf(*image) + Vec2{50, 0});
            image->addChild(glow, -1);
            glow->animation().play("wqdg1");
        }
        rows_.push_back(clone);
    }
    list->jumpToTop();

    // The gun, large, and its stars.
    auto view = seekNode("Image_GunView");
    gunView_ = cache.create("weapons");
    gunView_->setPosition(centreOf(*view) + Vec2{0, 40});
    gunView_->setRotation(kGunTilt);
    gunView_->setScale(kGunViewScale);
    view->addChild(gunView_, 5);
    gunView_->animation().setFrameEventCallFunc(
        [this](Bone*, const std::string& event, int, int) { onGunFrameEvent(event); });
    gunView_->animation().setMovementEventCallFunc([this](Armature&, MovementEvent type, const std::string&) {
        // A movement with no level event still ends the upgrade, so upgrading never stays dead.
        if (type == MovementEvent::Complete && bgunUpdata_)
            onGunFrameEvent(fmt::format("level{}", level(gun())));
    });
    // Each star is a pair: the empty one stays in its place in the layout, and a full copy is laid
    // over the gun view, where it can be drawn above the gun.
    for (int i = 0; i < 3; ++i) {
        auto slot = seek<ImageView>(fmt::format("Image_Star{}", i + 1));
        auto full = slot->clone();
        // The copy gets a different parent, so the slot's position is converted through world
        // coordinates into the view's space. Without this the full star would not lie over its
        // empty one.
        full->setPosition(view->toLocal(slot->parent()->toWorld(slot->position())));
        view->addChild(full, 20);
        slot->setPicture(services_.engine.assets(), kStarEmpty);
        // clone() yields a plain Node here, so the cast is needed to reach setPicture().
        if (auto image = std::dynamic_pointer_cast<ImageView>(full))
            image->setPicture(services_.engine.assets(), kStarFull);
        slot->setVisible(false);
        full->setVisible(false);
        stars_[static_cast<std::size_t>(i)] = slot;
        fullStars_[static_cast<std::size_t>(i)] = full;
    }

    // The reveal.
    panel01_ = seekNode("Panel_01");
    auto stage = seekNode("Image_53");
    revealGun_ = cache.create("weapons");
    revealGun_->setRotation(kGunTilt);
    stage->addChild(revealGun_, 1);
    if (cache.isLoaded("js_cjtx_1")) {
        // Made only when its armature file was loaded, so this pointer may stay null and
        // setPanel_01() tests it before use.
        revealGlow_ = cache.create("js_cjtx_1");
        revealGlow_->setPosition(centreOf(*stage));
        revealGlow_->setVisible(false);
        stage->addChild(revealGlow_, -1);
    }
    revealBurst_ = cache.create("js_cjtx");
    revealBurst_->setPosition(centreOf(*stage));
    revealBurst_->setVisible(false);
    stage->addChild(revealBurst_, 2);
    revealBurst_->animation().setFrameEventCallFunc([this](Bone*, const std::string& event, int, int) {
        // The end of the burst is what brings up the button that closes the reveal.
        if (event == "js_qpsg-end")
            revealDone();
    });
    // The reveal climbs the levels: each movement's end (its "-end" event, or its completion) plays the next.
    revealGun_->animation().setFrameEventCallFunc([this](Bone*, const std::string& event, int, int) {
        // Cuts the four characters of "-end" to get the movement name, so "x-3-end" reports "x-3".
        // The length test rejects an event that is nothing but the suffix.
        if (event.size() > 4 && event.ends_with("-end"))
            revealStepDone(event.substr(0, event.size() - 4));
    });
    // One movement may be reported twice, by its event and by its completion. revealStepDone()
    // accepts only the name it is waiting for, so the second report is ignored.
    revealGun_->animation().setMovementEventCallFunc(
        [this](Armature&, MovementEvent type, const std::string& movement) {
            if (type == MovementEvent::Complete)
                revealStepDone(movement);
        });
    panel01_->setVisible(false);

    panel02_ = seekNode("Panel_02");
    panel03_ = seekNode("Panel_03");
    panel02_->setVisible(false);
    panel03_->setVisible(false);
    setWidgetText(*seekNode("Label_Tip"), "      立即解锁  \n   第二个武器栏");

    // The statistics, their fires riding on the window's panel.
    std::array<GunStatBars::Pair, 4> pairs;
    // Each holder contains widgets with the same two names, so the search is made inside the
    // holder and not in the whole window.
    for (int i = 0; i < 4; ++i) {
        auto holder = seekNode(fmt::format("Image_ProgressBar_{}", i + 1));
        pairs[static_cast<std::size_t>(i)] = {findWidget<ProgressBar>(*holder, "ProgressBar_01"),
                                              findWidget<ProgressBar>(*holder, "ProgressBar_02")};
    }
    bars_ = std::make_unique<GunStatBars>(services_.engine.service<ParticleFactory>(), pairs,
                                          seekNode("Panel"), true);

    if (auto bottom = seekNode("Image_Bottom"); bottom && cache.isLoaded("js_cjtx_1")) {
        auto glow = cache.create("js_cjtx_1");
        glow->setPosition(centreOf(*bottom) + Vec2{0, -4});
        bottom->addChild(glow);
        glow->animation().play("wqdpg1");
        auto sparks = services_.engine.service<ParticleFactory>().create("Particles/wqdplz.plist");
        sparks->setPosition(centreOf(*bottom));
        bottom->addChild(sparks);
    }
}

// Chooses the family to show, sets the flags and then redraws everything. A gun passed in the
// window data is preselected and, when unlocked, also goes into the first slot. Without one, the
// gun in the first slot decides.
void DlgWeapon::show() {
    Dlgbase::show();
    setAchievementMedal();
    bgunUpdata_ = false;
    bUnlock_ = true;
    Attribute = Attributes{{"Label_Money", ""},      {"Label_SpecialMoney", ""},
                           {"Label_level", "LV."},   {"Temporary_Experience", std::string(kProgressBar)},
                           {"Table_Checkpoint", ""}, {"Temporary_Checkpoint", ""},
                           {"Table_Prop", ""},       {"Table_PropUse", ""}};
    services_.bus.send("PLAYupdate", WindowId::Armoury, std::string());

    // The pointer form of any_cast gives null when the window data is absent or of another type,
    // and the else branch then takes over.
    const auto* data = std::any_cast<ArmouryData>(&getdata());
    const auto& slots = *services_.props->list("Table_Gundeputy");
    if (data && data->Gid > 0) {
        gunuse_ = ChangeGunID(data->Gid).value_or(1);
        bUnlock_ = level(data->Gid) > 0;
        if (bUnlock_)
            putInSlot1(data->Gid);
    } else {
        gunuse_ = ChangeGunID(slotInt(slots, 1)).value_or(1);
    }
    // Must follow the choice of gunuse_, because gun() depends on it, and must precede
    // setButton(), which reads the flag.
    blevelMax_ = level(gun()) - 1 == record(gun()).levelMax;
    setButton();
    setGunView();
    setScrollView();
    setGunlevel(false);
    restartBars();

    if (screens_.eventLog)
        if (const auto* slot = services_.data.logSlot(kLogSlot); slot && !slot->logID_o.empty()) {
            // Packs all gun levels into one number, a digit for each gun: levels 4, 1, 0, 0 give
            // "94100". The leading 9 also keeps zeros at the front from being lost when the text
            // becomes a number.
            std::string digits = "9";
            for (double l : *services_.props->list("Table_Gunlevel"))
                digits += std::to_string(static_cast<int>(l));
            screens_.eventLog->addLog(slot->logID_o, std::stod(digits));
        }

    // Empty slots hold 0 and are not counted. The guide event is sent only when gun 1 is the sole
    // gun equipped.
    int equippedGuns = 0;
    bool pistol = false;
    for (double slot : slots) {
        equippedGuns += slot != 0 ? 1 : 0;
        pistol = pistol || slot == 1;
    }
    if (pistol && equippedGuns == 1)
        guideEvent(5, 1, 2);
}

void DlgWeapon::setAchievementMedal() {
    auto medal = seek<ImageView>("Image_Honor");
    const int lv = static_cast<int>(services_.props->number("Label_level"));
    // The fallback medal, kept when the player's level has no record or its record names no
    // picture.
    std::string name = "Achi_1.png";
    if (services_.data.getAllPlaylevel().count(lv) && !services_.data.getLevelID(lv).AchievementName.empty())
        name = services_.data.getLevelID(lv).AchievementName;
    if (medal)
        medal->setPicture(services_.engine.assets(), "CUI/NewUI/Achievement/" + name);
}

// Switches the family and restarts the bars, but leaves bUnlock_, blevelMax_ and the rest of the
// screen to the caller. Selecting the current family returns at once, so an upgrade under way
// keeps running.
void DlgWeapon::selectGun(int family) {
    if (family == gunuse_)
        return;
    gunuse_ = family;
    // A new family ends any upgrade under way: its level event belongs to a gun no longer shown.
    bgunUpdata_ = false;
    // upgrade() disables this button until the level event arrives. With bgunUpdata_ cleared that
    // event will be ignored, so the button has to be enabled here.
    if (auto evolve = seek<Widget>("Button_Evolution"))
        evolve->setEnabled(true);
    restartBars();
}

// Empties the bars before filling them from the record's rows for the gun's present level. It has
// to run after the level or the family has changed, or the old figures are shown.
void DlgWeapon::restartBars() {
    bars_->zero();
    const auto [current, next] = record(gun()).barRows(level(gun()));
    bars_->run(current, next);
}

void DlgWeapon::redrawAll() {
    setScrollView();
    setButton();
    setGunView();
}

// Brings all rows into line with the profile. Rows are stored in family order, so index 0 is
// family 1. A gun at level 0 gets a smaller picture, a lock and no level text.
void DlgWeapon::setScrollView() {
    const auto& current = *services_.props->list("GunInit_Tabel");
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const int family = static_cast<int>(i) + 1;
        const int g = slotInt(current, family);
        const int l = level(g);
        Node& row = *rows_[i];
        auto image = findWidget(row, "Image");
        if (auto picture = findWidget<ImageView>(*image, "Image_Gun")) {
            picture->setPicture(services_.engine.assets(), kGunPictures + record(g).name + ".png");
            picture->setScale(l == 0 ? 0.6f : 1.0f);
        }
        if (auto name = findWidget(*image, "BitmapLabel_NodeGunName"))
            setWidgetText(*name, kFamilyNames[std::clamp(record(g).weaponClass(), 1, 4) - 1]);
        if (auto lv = findWidget(*image, "BitmapLabel_NodeLevel")) {
            // Levels 1 to 3 read as LV.1 to LV.3, and from 4 on the text is MAX.
            setWidgetText(*lv, l < 4 ? fmt::format("LV.{}", l) : "MAX");
            lv->setVisible(l != 0);
        }
        if (auto lock = findWidget(row, "Panel_lock"))
            lock->setVisible(l == 0);
        if (auto mark = findWidget(row, "Image_NodeEquipment"))
            mark->setVisible(equipped(g));
        if (auto selected = findWidget(row, "Image_Selected"))
            selected->setVisible(family == gunuse_);
    }
}

// Plays the movement named after the gun and its level, such as "x-2", and fills in the texts. A
// locked gun has no level 0 movement to show, so it borrows that of level 1.
void DlgWeapon::setGunView() {
    const int g = gun();
    const int l = level(g);
    const WeaponRecord& r = record(g);
    gunView_->animation().play(fmt::format("{}-{}", r.name, l == 0 ? 1 : l));
    // Outside an upgrade the picture is frozen at once. During one it keeps playing, because its
    // level event or completion is what ends the upgrade in onGunFrameEvent().
    if (!bgunUpdata_)
        gunView_->animation().gotoAndPause(kStillFrame);
    setWidgetText(*seekNode("BitmapLabel_GunName"),
                  fmt::format("{}-{}", kFamilyNames[std::clamp(r.weaponClass(), 1, 4) - 1], r.name));
    seekNode("Image_Equipment")->setVisible(equipped(g));
    setWidgetText(*seekNode("Label_describe"), r.Description);
    setWidgetText(*seekNode("BitmapLabel_bulletNum"),
                  fmt::format("{}", slotInt(*services_.props->list("Table_GunbulletNum"), g)));
    setWidgetText(*seekNode("Label_bulletNum_0"), fmt::format("{}", r.base.bulletPack));
}

// Shows as many star places as the gun has upgrades and fills one for each upgrade made. With
// levelMax 3 and level 3, three places appear and two are full.
void DlgWeapon::setGunlevel(bool animate) {
    const int g = gun();
    const int l = level(g);
    const int most = record(g).levelMax;
    for (int i = 1; i <= 3; ++i) {
        auto& slot = stars_[static_cast<std::size_t>(i - 1)];
        auto& full = fullStars_[static_cast<std::size_t>(i - 1)];
        slot->setVisible(i <= most);
        full->setVisible(i <= most && i <= l - 1);
        // Only the star just earned is animated: going to level 3 picks star 2. It starts at ten
        // times its size and shrinks into place in 0.4 s.
        if (animate && i == l - 1) {
            full->setScale(10);
            full->runAction(act::sequence(
                act::scaleTo(0.4, 1), act::call([this, full] {
                    auto sparks =
                        services_.engine.service<ParticleFactory>().create("Particles/SetterLiter.plist");
                    sparks->setPosition(centreOf(*full));
                    full->addChild(sparks);
                    // The sparks belong to the star, so they are removed after half a second;
                    // otherwise they would pile up with each upgrade.
                    sparks->runAction(act::sequence(act::delay(0.5), act::removeSelf()));
                })));
        }
    }
}

// Hides every action first and then shows those that fit, so nothing is left over from the gun
// shown before. It trusts bUnlock_ and blevelMax_ as the caller left them.
void DlgWeapon::setButton() {
    for (const char* name : {"Button_Upgrade", "Button_Use", "Button_BuyBullet", "Button_UnlockGuns",
                             "Button_UnUse", "Image_GunMax", "Image_Unlock", "Button_Evolution"})
        seekNode(name)->setVisible(false);
    const int g = gun();
    const WeaponRecord& r = record(g);
    if (bUnlock_) {
        if (blevelMax_) {
            // An evolve price of 0 marks a gun that cannot evolve further, so the finished sign
            // appears instead of the button.
            if (r.evolvePrice() == 0)
                seekNode("Image_GunMax")->setVisible(true);
            else {
                seekNode("Button_Evolution")->setVisible(true);
                setWidgetText(*seekNode("Label_UpNum0"), fmt::format("{}", r.evolvePrice()));
            }
        } else {
            seekNode("Button_Upgrade")->setVisible(true);
            setWidgetText(*seekNode("Label_UpNum"),
                          fmt::format("{}", static_cast<long long>(upgradePrice())));
        }
        seekNode("Button_UnUse")->setVisible(equipped(g));
        seekNode("Button_Use")->setVisible(true);
        seekNode("Button_BuyBullet")->setVisible(true);
        setWidgetText(*seekNode("BuyBulletMoney"),
                      fmt::format("{}", static_cast<long long>(r.bulletPackDollar)));
        return;
    }
    auto note = seekNode("Image_Unlock");
    note->setVisible(true);
    seekNode("Button_UnlockGuns")->setVisible(true);
    setWidgetText(*seekNode("BitmapLabel_Unlock"), fmt::format("通过第{}关后免费解锁", r.unlockLevel));
    auto icon = seek<ImageView>("Image_UnlockIcon");
    // This is the same test unlock() uses to choose the currency. The two must agree, or the price
    // shown would differ from the one charged. With unlockLevel 6, a player at level 6 pays gold
    // and one at level 5 pays diamonds.
    if (r.unlockLevel <= services_.props->number("Label_level")) {
        note->setVisible(false);
        icon->setPicture(services_.engine.assets(), "CUI/NewUI/Task/Gold.png");
        setWidgetText(*seekNode("UnlockGunMoney"), fmt::format("{}", static_cast<long long>(r.unlockDollar)));
    } else {
        icon->setPicture(services_.engine.assets(), "CUI/NewUI/Task/Diamonds.png");
        setWidgetText(*seekNode("UnlockGunMoney"), fmt::format("{}", static_cast<long long>(r.unlockGold)));
    }
}

// Starts the reveal for the gun that gun() names at this moment, so a profile change such as an
// evolution must be made before the call. The closing button stays disabled and transparent until
// revealDone().
void DlgWeapon::setPanel_01() {
    const WeaponRecord& r = record(gun());
    const int l = 1;
    auto go = seek<Widget>("Button_go");
    go->setEnabled(false);
    go->setOpacity(0);
    seekNode("BitmapLabel_57")->setOpacity(0);
    revealGun_->animation().play(fmt::format("{}-{}", r.name, l));
    revealGun_->animation().gotoAndPause(kStillFrame);
    auto name = seekNode("Label_GunName2");
    setWidgetText(*name, r.name);
    name->setOpacity(0);
    // Position and scale are set afresh because an earlier reveal left the gun at the end of its
    // path.
    revealGun_->setPosition({0, -400});
    revealGun_->setScale(1);
    auto head = seekNode("Image_Head");
    head->runAction(act::sequence(act::scaleTo(0.1, 1.5f), act::scaleTo(0.1, 1)));
    const std::string next = fmt::format("{}-{}", r.name, l + 1);
    // The gun waits 0.6 s, flies in for 0.5 s while growing to double size and drops back to
    // normal in 0.1 s. The call below therefore runs about 1.2 s after the start, as it lands.
    revealGun_->runAction(act::sequence(
        act::delay(0.6), act::spawn(act::moveTo(0.5, {-25, 0}), act::scaleTo(0.5, 2)), act::scaleTo(0.1, 1),
        act::call([this, name, next] {
            name->runAction(act::fadeIn(1));
            if (revealShake_ && revealShake_->running())
                revealShake_->shakeStop();
            revealShake_ = Shake::shake(services_.engine.scheduler(), screens_.timers, kRevealShake);
            revealShake_->shakeStart(panel01_);
            if (revealGlow_) {
                revealGlow_->setVisible(true);
                revealGlow_->animation().play("hd");
            }
            playSound("sounds/guard_full.mp3");
            revealGun_->animation().setSpeedScale(1.5);
            // Set before play() so that any report from this movement already finds its name
            // expected.
            revealAwaiting_ = next;
            revealGun_->animation().play(next);
        })));
    panel01_->setVisible(true);
}

// Moves the reveal on by one movement. It begins by waiting for level 2, goes on to 3 and 4, and
// then starts the burst. Names other than the awaited one are dropped, which also filters out
// repeated reports.
void DlgWeapon::revealStepDone(const std::string& movement) {
    if (movement.empty() || movement != revealAwaiting_)
        return;
    const std::string name = record(gun()).name;
    // Takes the number after the last dash, so a dash inside the gun's name does no harm: "a-b-3"
    // gives 3. The match above guarantees that a number is there.
    const int reached = std::stoi(movement.substr(movement.rfind('-') + 1));
    if (reached < 4) {
        revealAwaiting_ = fmt::format("{}-{}", name, reached + 1);
        revealGun_->animation().play(revealAwaiting_);
        return;
    }
    // With nothing awaited, a second report of the last movement cannot start the burst again.
    revealAwaiting_.clear();
    revealBurst_->setVisible(true);
    revealBurst_->animation().play("js_qpsg");
}

void DlgWeapon::revealDone() {
    auto go = seek<Widget>("Button_go");
    // The button accepts presses only after it has faded in, so the reveal cannot be closed before
    // its end.
    go->runAction(act::sequence(act::fadeIn(0.1), act::call([go] { go->setEnabled(true); })));
    if (auto label = seekNode("BitmapLabel_57"))
        label->runAction(act::fadeIn(0.1));
    // The stream overlay starts empty; each reveal lays a fresh one in place of the last.
    if (revealStream_)
        revealStream_->removeFromParent();
    revealStream_ = RenderTexture::create(services_.engine.renderer(), kStreamWidth, kStreamHeight);
    auto nothing = Node::create();
    revealStream_->render(*nothing);
    auto stream = TQShader::Create_Program(services_.engine, kStreamShader);
    for (const auto& [uniform, value] : std::initializer_list<std::pair<const char*, std::vector<float>>>{
             {"color", {1, 1, 1}}, {"factor", {1.5f}}, {"width", {0.05f}}, {"offset", {0}}, {"speed", {3}}})
        TQShader::setUniform(*stream, uniform, value);
    revealStream_->setShader(stream);
    revealStream_->setPosition(centreOf(*panel01_));
    panel01_->addChild(revealStream_);
}

} // namespace dl
