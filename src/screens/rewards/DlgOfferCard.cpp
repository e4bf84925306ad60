/*
 * Runs a pop-up card that takes one answer per showing. show stores the callbacks from the window
 * data and springs the card open; the first press of either button then leads to confirm or close.
 * close shrinks the card first and reports back and hides the window once it is gone.
 */
#include "screens/rewards/DlgOfferCard.h"

#include "player/PlayManager.h"
#include "ui/GameUIManager.h"
#include "ui/TweenActions.h"
#include "ui/UIButton.h"

namespace dl {

namespace {
constexpr const char* kButtonSound = "sounds/Button.mp3";
}

DlgOfferCard::DlgOfferCard(WindowServices& services, const ScreenServices& screens, int id)
    : Dlgbase(services, id), screens_(screens) {
}

void DlgOfferCard::reset() {
    setBackdropAlpha(200);
    card_ = cancel_ = nullptr;
    calls_ = {};
    answered_ = false;
}

void DlgOfferCard::create() {
    Dlgbase::create();
    card_ = seekNode("Image_Background");
    cancel_ = seekNode("Button_Clear");
    UIButton::create(seek<Widget>("Button_OK"), "Button_OK", [this] {
        playSound(kButtonSound);
        // The sound comes before this test, so a repeated press still clicks but confirms nothing.
        // Both buttons share the flag.
        if (answered_)
            return;
        answered_ = true;
        confirm();
    });
    UIButton::create(std::dynamic_pointer_cast<Widget>(cancel_), "Button_Clear", [this] {
        playSound(kButtonSound);
        if (answered_)
            return;
        answered_ = true;
        close();
    });
}

void DlgOfferCard::show() {
    Dlgbase::show();
    if (const auto* calls = dataAs<OfferCalls>())
        calls_ = *calls;
    else
        calls_ = {};
    // Cleared at every showing, or a card shown again would ignore both buttons.
    answered_ = false;
    popIn();
}

void DlgOfferCard::popIn() {
    card_->stopAllActions();
    card_->setScale(0);
    // The cancel button stays hidden until the spring ends.
    cancel_->setVisible(false);
    TweenActions::ScaleToSpringback1(*card_, kPopStep, 1, [this] { cancel_->setVisible(true); });
}

void DlgOfferCard::close() {
    TweenActions::ScaleTo(
        *card_, kPopStep, 0,
        [this] {
            if (callsOnClose() && calls_.CallOk)
                calls_.CallOk();
            screens_.play.setUnlockGunTimes();
            card_->setScale(0);
            services_.windows->hide_window(UI_ID());
        },
        kShrinkDelay);
}

void DlgOfferCard::callok(const std::string& result) const {
    if (calls_.callok)
        calls_.callok(result);
}

} // namespace dl
