/*
 * Connects the two buttons to confirm and decline, which derived windows supply, and runs the
 * card's opening and closing effects. Both buttons pass through answer, whose flag is cleared by
 * reset and popIn, so one showing leads to one of the two calls at most.
 */
#include "ui/OfferCard.h"

#include "engine/widget/Widget.h"
#include "player/PlayManager.h"
#include "ui/DlgEffectsbase.h"
#include "ui/GameUIManager.h"
#include "ui/UIButton.h"

namespace dl {

OfferCard::OfferCard(WindowServices& services, int id) : Dlgbase(services, id) {
}

void OfferCard::reset() {
    setBackdropAlpha(200);
    answered_ = false;
}

void OfferCard::create() {
    Dlgbase::create();
    if (auto ok = seek<Widget>("Button_OK"))
        UIButton::create(ok, "Button_OK", [this] {
            // The sound comes before the check, so repeated taps are still heard though they do
            // nothing more.
            playSound("sounds/Button.mp3");
            if (answer())
                confirm();
        });
    if (auto clear = seek<Widget>("Button_Clear"))
        UIButton::create(clear, "Button_Clear", [this] {
            playSound("sounds/Button.mp3");
            if (answer())
                decline();
        });
}

bool OfferCard::answer() {
    if (answered_)
        return false;
    answered_ = true;
    return true;
}

void OfferCard::popIn() {
    answered_ = false;
    Dlgbase::show();
    auto card = seekNode("Image_Background");
    auto clear = seekNode("Button_Clear");
    // Hidden until the opening effect calls back, so the offer can't be declined while the card is
    // still growing.
    clear->setVisible(false);
    DlgEffectsbase::OpenUI(*card, [clear] { clear->setVisible(true); });
}

void OfferCard::close(std::function<void()> beforeHide) {
    auto card = seekNode("Image_Background");
    const int id = UI_ID();
    // The rest waits for the closing effect. beforeHide runs while the window is still created,
    // and hiding comes last.
    DlgEffectsbase::CloseUI(*card, [this, id, card, beforeHide = std::move(beforeHide)] {
        if (beforeHide)
            beforeHide();
        if (services_.play)
            services_.play->setUnlockGunTimes();
        card->setScale(0);
        services_.windows->hide_window(id);
    });
}

} // namespace dl
