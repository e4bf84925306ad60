#pragma once
// The loading window: a ring and a percentage while the armatures of the menu and the battles load, one file
// a tick, then the title slams in and the main menu opens. While the first-run stage is still pending it
// never shows and hands over to that stage at once.
#include "core/Timer.h"
#include "screens/menu/ScreenServices.h"
#include "ui/Dlgbase.h"

#include <memory>
#include <string>
#include <vector>

namespace dl {

class Armature;
class ProgressSprite;
class Shake;

class DlgMainLoading final : public Dlgbase {
public:
    enum class Kind { Armature, Image, Sound };
    struct Entry {
        std::string file;
        Kind kind = Kind::Armature;
    };
    /// What the window loads, in order.
    static const std::vector<Entry>& preloadList();

    DlgMainLoading(WindowServices& services, const ScreenServices& screens);
    void create() override;
    void show() override;
    void distroy() override;

    double ringPercent() const;

protected:
    void reset() override;

private:
    void loading();
    void tick();
    void intro();

    ScreenServices screens_;
    Timer timer_;
    std::shared_ptr<Node> panel_;
    std::shared_ptr<Node> percentLabel_;
    std::shared_ptr<ProgressSprite> ring_;
    std::shared_ptr<Armature> intro_;
    std::shared_ptr<Shake> shake_;
    std::size_t index_ = 0;
};

} // namespace dl
