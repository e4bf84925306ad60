#pragma once
// Loaded armature files by armature name, and the factory of armatures. Asking for a name that is not loaded
// loads "CUI/Armature/NAME.ExportJson"; loading a file twice is harmless. Armatures share the parsed data, so
// unloading a file (or purging textures) never hurts a live armature, and a later one simply loads the file
// again.
#include "engine/armature/Armature.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace dl {

class Engine;

class ArmatureCache {
public:
    /// The engine's own cache (`engine.service<ArmatureCache>()`): parts are sprites of the engine's
    /// pictures.
    explicit ArmatureCache(Engine& engine);
    /// `assets` is the folder of baked content; `makePicture` makes the parts' picture nodes.
    ArmatureCache(std::filesystem::path assets, Armature::PictureMaker makePicture);

    /// Loads an armature file (a path below the assets folder) unless it is loaded. Throws std::runtime_error
    /// naming the file when it is missing, truncated or ill-typed.
    void load(const std::string& file);
    /// Registers data parsed elsewhere (tests, tools) under its name.
    void add(ArmatureData data);
    void unload(const std::string& file);
    void clear();
    bool isLoaded(const std::string& name) const;

    /// The data of an armature, loading its default file when needed.
    std::shared_ptr<const ArmatureData> data(const std::string& name);
    /// A new armature in the setup pose, playing nothing.
    std::shared_ptr<Armature> create(const std::string& name);

    static std::string defaultFile(const std::string& name) { return "CUI/Armature/" + name + ".ExportJson"; }

private:
    std::filesystem::path assets_;
    Armature::PictureMaker makePicture_;
    std::map<std::string, std::shared_ptr<const ArmatureData>, std::less<>> byName_;
};

} // namespace dl
