/*
 * Keeps a single choice by setting every box on each change. RadioButtons gives each box a handler
 * with its own snapshot of the group, so it has to be called again after AddObj. Places count from
 * 1 while the vector counts from 0.
 */
#include "ui/RadioGroup.h"

#include "platform/Log.h"

namespace dl {

void RadioGroup::selectOnly(int index) {
    for (int i = 1; i <= GetLongs(); ++i)
        boxes_[static_cast<std::size_t>(i - 1)]->setSelected(i == index);
}

void RadioGroup::Initer(int index, Callback callback) {
    selectOnly(index);
    if (callback && index >= 1 && index <= GetLongs())
        callback(index);
}

bool RadioGroup::RadioButtons(Callback callback) {
    logDebug("CheckBox:RadioButtons1");
    if (GetLongs() < 2)
        return false;
    logDebug("CheckBox:RadioButtons2");
    for (int i = 1; i <= GetLongs(); ++i) {
        // The boxes are held weakly: a box's handler must not keep its group's boxes alive.
        std::vector<std::weak_ptr<CheckBox>> boxes(boxes_.begin(), boxes_.end());
        boxes_[static_cast<std::size_t>(i - 1)]->onSelect = [boxes, i, callback](CheckBox&, bool) {
            logDebug("CheckBox:RadioButtons {}", i);
            // Sets the touched box too, so touching the selected one leaves it selected.
            for (std::size_t k = 0; k < boxes.size(); ++k)
                if (auto b = boxes[k].lock())
                    b->setSelected(static_cast<int>(k) + 1 == i);
            if (callback)
                callback(i);
        };
    }
    return true;
}

void RadioGroup::setMode(int index, Callback callback) {
    // With three boxes and index 2 the result is on, off, on.
    for (int i = 1; i <= GetLongs(); ++i)
        boxes_[static_cast<std::size_t>(i - 1)]->setSelected(i != index);
    // Unlike Initer, this reports the index even when it lies outside the group.
    if (callback)
        callback(index);
}

} // namespace dl
