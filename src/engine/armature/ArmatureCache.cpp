#include "engine/armature/ArmatureCache.h"

#include "engine/Engine.h"
#include "engine/scene/Sprite.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace dl {

ArmatureCache::ArmatureCache(Engine& engine)
    : ArmatureCache(engine.assets().root(), [&assets = engine.assets()](const std::string& picture) {
          return std::shared_ptr<Node>(Sprite::create(assets, picture));
      }) {
}

ArmatureCache::ArmatureCache(std::filesystem::path assets, Armature::PictureMaker makePicture)
    : assets_(std::move(assets)), makePicture_(std::move(makePicture)) {
}

void ArmatureCache::load(const std::string& file) {
    for (const auto& [name, data] : byName_)
        if (data->file == file)
            return;
    std::ifstream in(assets_ / file, std::ios::binary);
    if (!in)
        throw std::runtime_error(fmt::format("{}: cannot open the armature file", file));
    std::ostringstream text;
    text << in.rdbuf();
    add(parseArmature(text.str(), file));
}

void ArmatureCache::add(ArmatureData data) {
    std::string name = data.name;
    byName_[name] = std::make_shared<const ArmatureData>(std::move(data));
}

void ArmatureCache::unload(const std::string& file) {
    std::erase_if(byName_, [&](const auto& entry) { return entry.second->file == file; });
}

void ArmatureCache::clear() {
    byName_.clear();
}

bool ArmatureCache::isLoaded(const std::string& name) const {
    return byName_.contains(name);
}

std::shared_ptr<const ArmatureData> ArmatureCache::data(const std::string& name) {
    auto it = byName_.find(name);
    if (it == byName_.end()) {
        load(defaultFile(name));
        it = byName_.find(name);
        if (it == byName_.end())
            throw std::runtime_error(
                fmt::format("{}: holds no armature named '{}'", defaultFile(name), name));
    }
    return it->second;
}

std::shared_ptr<Armature> ArmatureCache::create(const std::string& name) {
    return Armature::create(data(name), makePicture_);
}

} // namespace dl
