#pragma once
// The card every bundle offer pops in: a springy scale-in after which its cancel button shows, a confirm
// that grants the bundle and a shrink that closes it. One answer a showing: once either button has answered,
// further taps do nothing until the card is shown again. The continuations come in the window data.
#include "screens/menu/ScreenServices.h"
#include "ui/Dlgbase.h"

#include <functional>
#include <string>

namespace dl {

/// Window data of an offer. `callok` hears "1" after a grant; `CallOk` runs whenever the card closes.
struct OfferCalls {
    std::function<void(const std::string& result)> callok;
    std::function<void()> CallOk;
};

class DlgOfferCard : public Dlgbase {
public:
    void create() override;
    void show() override;

    static constexpr double kPopStep = 0.15, kShrinkDelay = 0.01;

protected:
    DlgOfferCard(WindowServices& services, const ScreenServices& screens, int id);
    void reset() override;

    /// Grants the bundle and goes on as the offer does; the card stays up until `close` runs.
    virtual void confirm() = 0;
    /// Shrinks the card, then runs `CallOk` when this offer calls it, recounts the owned guns and hides.
    void close();
    void callok(const std::string& result) const;
    /// True for the offer that calls `CallOk` as it closes.
    virtual bool callsOnClose() const { return false; }

    ScreenServices screens_;
    OfferCalls calls_;

private:
    void popIn();

    std::shared_ptr<Node> card_, cancel_;
    bool answered_ = false;
};

} // namespace dl
