/*
 * Finds out at run time which kind of widget a node is and passes the text or percent to or from
 * it. Each getter tests the same types in the same order as its setter, so a value is read from
 * the widget it was written to. A new kind of widget has to be added to both.
 */
#include "engine/widget/WidgetValues.h"

#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Slider.h"

namespace dl {

std::optional<std::string> widgetText(const Node& node) {
    if (auto* label = dynamic_cast<const Label*>(&node)) {
        return label->string();
    }
    if (auto* label = dynamic_cast<const BitmapLabel*>(&node)) {
        return label->string();
    }
    if (auto* button = dynamic_cast<const Button*>(&node)) {
        return button->titleText();
    }
    return std::nullopt;
}

// A button takes text only if it already has a title; otherwise the answer is false and nothing
// changes. The string is moved only in the branch that matches.
bool setWidgetText(Node& node, std::string text) {
    if (auto* label = dynamic_cast<Label*>(&node)) {
        label->setString(std::move(text));
    } else if (auto* bitmap = dynamic_cast<BitmapLabel*>(&node)) {
        bitmap->setString(std::move(text));
    } else if (auto* button = dynamic_cast<Button*>(&node); button && button->title()) {
        button->setTitleText(std::move(text));
    } else {
        return false;
    }
    return true;
}

std::optional<double> widgetPercent(const Node& node) {
    if (auto* bar = dynamic_cast<const ProgressBar*>(&node)) {
        return bar->percent();
    }
    if (auto* slider = dynamic_cast<const Slider*>(&node)) {
        return slider->percent();
    }
    if (auto* scroll = dynamic_cast<const ScrollView*>(&node)) {
        return scroll->percentVertical();
    }
    return std::nullopt;
}

// The percent is handed on as given, with no range check here. For a scroll view it is the
// vertical position, the same one `widgetPercent` reads.
bool setWidgetPercent(Node& node, double percent) {
    if (auto* bar = dynamic_cast<ProgressBar*>(&node)) {
        bar->setPercent(percent);
    } else if (auto* slider = dynamic_cast<Slider*>(&node)) {
        slider->setPercent(percent);
    } else if (auto* scroll = dynamic_cast<ScrollView*>(&node)) {
        scroll->jumpToPercentVertical(percent);
    } else {
        return false;
    }
    return true;
}

} // namespace dl
