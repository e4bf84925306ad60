#pragma once
// One page of the guide editor: the elements of one step, at most one a kind, with the path points the
// developer drags. getData() writes the points back as whole numbers and anchors to two decimals.
#include "guide/GuideTables.h"

#include <map>
#include <string>
#include <vector>

namespace dl {

class StepEdited {
public:
    static constexpr Vec2 kNewPoint{568, 160};

    /// A page starts with a "save" (isSave true) and an "auto" (autoNext true, clickJump false, time 0).
    explicit StepEdited(int step = 1);

    /// Takes the elements of this page's step from a script; kinds the editor does not place are passed over.
    void loadData(const StepScript& script);
    /// The kind's default element ("pic1", "pic2", "text", "mask", "anim", "auto", "save", "hide").
    void makeObj(const std::string& kind);
    void removeObj(const std::string& kind);
    void addPoint(const std::string& kind, Vec2 at);
    void subPoint(const std::string& kind);
    /// Where a dragged point now stands, kept on screen.
    void movePoint(const std::string& kind, std::size_t index, Vec2 at);
    /// The anchor a picture or armature takes when its first point is dragged off its corner.
    void setAnchor(const std::string& kind, Vec2 anchor);
    /// A new image: a picture takes it in place; a hint box starts again from a fresh element; a dimming
    /// has no image.
    void changeTexture(const std::string& kind, const std::string& image);
    /// Another armature and movement for the "anim" element, where it stands.
    void changeArmature(const std::string& file, const std::string& armature, const std::string& movement);
    void setSpeed(const std::string& kind, double v);
    void setRepTimes(const std::string& kind, double v);
    void setRotation(const std::string& kind, double degrees);
    void setAutoTime(double t);
    void setClickJump(bool on);
    void setSaveStep(bool on);
    void setHideTime(double t);
    void setCurStep(int step);

    int curStep() const { return curStep_; }
    bool has(const std::string& kind) const { return data_.count(kind) != 0; }
    /// The kind's element as stored, or null.
    const GuideElement* element(const std::string& kind) const;
    /// Every element of the page, positions floored.
    std::vector<GuideElement> getData() const;

private:
    GuideElement* find(const std::string& kind);

    int curStep_;
    std::map<std::string, GuideElement> data_;
};

} // namespace dl
