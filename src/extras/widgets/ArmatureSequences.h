#pragma once
// Armatures that run a script of movements: by key (TQActoinArmature), as a list of steps that end when
// their movement completes or, for cycling steps, when their own clock runs out (TQStepsArmature), or for a
// stretch of time with a call at its end (TQTimeArmature). The owner steps the clocks with Updata(dt).
#include "ui/TQArmatureAnimation.h"

namespace dl {

class TQActoinArmature final : public TQArmatureAnimation {
public:
    static std::shared_ptr<TQActoinArmature> Create(Engine& engine, const std::string& name);
    /// Pairs {movement, key}.
    void Registered(const std::vector<std::pair<std::string, std::string>>& list);
    /// Plays the movement registered as "run".
    void run();
    /// Plays the movement registered as "stop", else stops.
    void stop();

private:
    std::map<std::string, std::string> ActoinList;
};

class TQStepsArmature final : public TQArmatureAnimation {
public:
    struct Step {
        std::string movement;
        bool cycling = false;
        double start = 0, end = 0;
    };
    static std::shared_ptr<TQStepsArmature> Create(Engine& engine, const std::string& name);
    void play(std::vector<Step> steps);
    /// Moves on to the next step; after the last, stops and hides.
    void stop();
    /// Ends non-cycling steps when their movement completes.
    void setMovementEventCallFunc();
    void Updata(double dt);
    bool getbrun() const { return brun_; }
    int index() const { return index_; }

private:
    void set();

    double time_ = 0, timeMax_ = 0;
    bool bcycle_ = false, brun_ = false;
    int index_ = 1;
    std::vector<Step> list_;
};

class TQTimeArmature final : public TQArmatureAnimation {
public:
    static std::shared_ptr<TQTimeArmature> Create(Engine& engine, const std::string& name);
    void play(double start, double end, const std::string& movement, std::function<void()> onEnd = {});
    void Updata(double dt);
    /// Stops, hides and makes the end call.
    void stop();
    bool running() const { return brun_; }

private:
    double time_ = 0, timeMax_ = 0;
    bool brun_ = false;
    std::function<void()> call_;
};

} // namespace dl
