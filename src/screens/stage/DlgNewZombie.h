#pragma once
// The new-enemy card: the first stages that bring a new kind of enemy or object pause the battle once for it.
// Two panels slide in, a banner fills, the description and the recommended weapon are typed out; a tap
// anywhere then closes the card, resumes the battle and brings the battle buttons back.
#include "ui/Dlgbase.h"

#include <memory>
#include <string>
#include <vector>

namespace dl {

class Battle;
class Label;

/// How many typing steps a text takes: one a character, and one more a laid-out line.
int typewriterSteps(const std::string& text, int lines);

class DlgNewZombie final : public Dlgbase {
public:
    DlgNewZombie(WindowServices& services, Battle& battle);
    ~DlgNewZombie() override;

    void create() override;
    void show() override;

protected:
    void reset() override;

private:
    void createZombie();
    void setNewZombie();
    void initShow();
    void showZombie();
    void setName();
    void initClick();
    void close();
    /// Types the label's text out, `seconds` a step.
    void typewriting3(const std::shared_ptr<Node>& label, double seconds);

    Battle& battle_;
    int _count = 0;
    std::vector<std::shared_ptr<Node>> card_;
    std::shared_ptr<Node> tapLayer_;
    std::shared_ptr<struct TouchListener> listener_;
};

} // namespace dl
