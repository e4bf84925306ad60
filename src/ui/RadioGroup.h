#pragma once
// A group of the layout's check boxes that behave as radio buttons: touching one selects it alone and
// reports its place (from 1), also when it was selected already. Setting a box from code reports nothing.
#include "engine/widget/CheckBox.h"

#include <functional>
#include <memory>
#include <vector>

namespace dl {

class RadioGroup {
public:
    using Callback = std::function<void(int index)>;

    explicit RadioGroup(std::vector<std::shared_ptr<CheckBox>> boxes = {}) : boxes_(std::move(boxes)) {}

    void AddObj(std::shared_ptr<CheckBox> box) { boxes_.push_back(std::move(box)); }
    /// Selects box `index` alone and reports it; an index outside the group deselects all and reports
    /// nothing.
    void Initer(int index = 1, Callback callback = {});
    /// Makes the boxes radio buttons; false (and nothing installed) with fewer than two.
    bool RadioButtons(Callback callback = {});
    /// Selects every box but `index`, which it clears.
    void setMode(int index, Callback callback = {});
    int GetLongs() const { return static_cast<int>(boxes_.size()); }
    const std::vector<std::shared_ptr<CheckBox>>& boxes() const { return boxes_; }

private:
    void selectOnly(int index);

    std::vector<std::shared_ptr<CheckBox>> boxes_;
};

} // namespace dl
