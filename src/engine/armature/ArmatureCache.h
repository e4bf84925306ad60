#pragma once
// Loaded armature files by armature name, and the factory of armatures. Asking for a name that is not loaded
// loads "CUI/Armature/NAME.ExportJson"; loading a file twice is harmless. Armatures share the parsed data, so
// unloading a file (or purging textures) never hurts a live armature, and a later one simply loads the file
// again. Files may also be read and parsed on a loading thread, reporting progress as they come in.
#include "engine/Scheduler.h"
#include "engine/armature/Armature.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dl {

class Engine;
class LoaderThread;

class ArmatureCache {
public:
    /// The engine's own cache (`engine.service<ArmatureCache>()`): parts are sprites of the engine's
    /// pictures.
    explicit ArmatureCache(Engine& engine);
    /// `assets` is the folder of baked content; `makePicture` makes the parts' picture nodes.
    ArmatureCache(std::filesystem::path assets, Armature::PictureMaker makePicture);
    ~ArmatureCache();
    ArmatureCache(const ArmatureCache&) = delete;
    ArmatureCache& operator=(const ArmatureCache&) = delete;

    /// Loads an armature file (a path below the assets folder) unless it is loaded. Throws std::runtime_error
    /// naming the file when it is missing, truncated or ill-typed.
    void load(const std::string& file);
    /// The share of a batch that is in, from above 0 to 1.
    using Progress = std::function<void(double done)>;
    /// Reads and parses `files` on a loading thread (started on first use). Each file that is in is
    /// registered on this thread by pollBackground(), which then reports the batch's progress; a file that
    /// cannot be read is logged and counts as in. An empty batch reports 1 at once. The engine's own cache
    /// polls once a frame by itself.
    void loadInBackground(const std::vector<std::string>& files, Progress progress);
    /// Registers what the loading thread has finished; true while some batch is still loading.
    bool pollBackground();
    /// Registers data parsed elsewhere (tests, tools) under its name.
    void add(ArmatureData data);
    void unload(const std::string& file);
    void clear();
    bool isLoaded(const std::string& name) const;

    /// The data of an armature, loading its default file when needed.
    std::shared_ptr<const ArmatureData> data(const std::string& name);
    /// Every picture the armature's bones can show, each once, loading its default file when needed.
    std::vector<std::string> pictures(const std::string& name);
    /// A new armature in the setup pose, playing nothing.
    std::shared_ptr<Armature> create(const std::string& name);

    static std::string defaultFile(const std::string& name) { return "CUI/Armature/" + name + ".ExportJson"; }

private:
    std::filesystem::path assets_;
    Armature::PictureMaker makePicture_;
    std::map<std::string, std::shared_ptr<const ArmatureData>, std::less<>> byName_;

    struct Batch {
        std::size_t total = 0, in = 0;
        Progress progress;
    };
    std::unique_ptr<LoaderThread> loader_;
    std::map<int, Batch> batches_;
    int lastBatch_ = 0;
    Scheduler* scheduler_ = nullptr; ///< polls for the engine's own cache
    TimerId poll_ = 0;
};

} // namespace dl
