#pragma once
// The card every offer window pops in: it pops in, its close button appears once it has, and it shrinks out
// on an answer. One answer a showing: once either button has answered, further taps do nothing until the
// card pops in again.
#include "ui/Dlgbase.h"

#include <functional>

namespace dl {

class OfferCard : public Dlgbase {
public:
    OfferCard(WindowServices& services, int id);
    void create() override;

protected:
    void reset() override;
    /// Puts the window on screen and pops the card in.
    void popIn();
    /// Shrinks the card, runs `beforeHide`, recounts the owned guns for the daily tasks and hides the window.
    void close(std::function<void()> beforeHide = {});
    /// True for the first answer of a showing.
    bool answer();
    virtual void confirm() = 0;
    virtual void decline() = 0;

private:
    bool answered_ = false;
};

} // namespace dl
