#pragma once
// The guide editor's control panel (window 27), over its strip of pages: choose an element kind, make or
// delete it on the current page, pick its image or armature, add and drop path points, step its replays,
// speed and angle, set the step's auto time, hide time, click-jump and save, add, insert and delete steps,
// and preview the script, which also prints it. Only a developer opens it; the game never does.
#include "guide/editor/ScrollviewEdited.h"
#include "ui/Dlgbase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dl {

class Widget;

class DlgNewGuideEdit final : public Dlgbase {
public:
    explicit DlgNewGuideEdit(WindowServices& services);
    ~DlgNewGuideEdit() override;

    void create() override;
    void show() override;

    /// The strip reports its current page.
    void changeStep(int step, const std::vector<GuideElement>& elements);
    /// A touched element makes its kind current, as its kind button does.
    void clicked_obj(const std::string& kind);
    ScrollviewEdited& strip() { return *strip_; }
    const std::string& curObj() const { return curObj_; }
    /// The record the last preview printed.
    const std::string& lastRecord() const { return lastRecord_; }
    /// Where printed records go (the log when unset).
    std::function<void(const std::string&)> print;

protected:
    void reset() override;

private:
    void wire(const std::string& name, std::function<void()> click);
    void chooseKind(const std::string& kind);
    void refresh();
    const GuideElement* current() const;
    const GuideElement* element(const std::string& kind) const;
    void setGroup(const std::string& prefix, bool on);
    void setNumber(const std::string& name, double v);
    void setPreviewImage(const std::string& image);
    void setPreviewArmature(const GuideElement& e);
    void toggleList(const std::string& list);
    void closeList(const std::string& list);
    void buildLists();
    void toggleShown();
    void stepper(const std::string& kinds, const std::function<void(const GuideElement&)>& change);

    std::unique_ptr<ScrollviewEdited> strip_;
    std::shared_ptr<Widget> floatingEdit_;
    std::shared_ptr<Node> previewArmature_;
    std::vector<std::shared_ptr<Node>> entries_;
    int curStepId_ = 1;
    std::optional<std::vector<GuideElement>> stepData_;
    std::string curObj_;
    std::string lastRecord_;
};

} // namespace dl
