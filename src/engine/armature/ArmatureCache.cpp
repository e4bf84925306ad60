/*
 * Keeps parsed armature data in a map keyed by the name written inside each file, and builds
 * armatures from it. Both the direct load and the loading thread's results go through add(), which
 * runs on the thread that uses the cache; the worker only reads and parses. Background files are
 * queued under a batch number, and pollBackground() drains the results, registers them and reports
 * each batch's share. With an engine, a timer polls while batches remain; without one, the owner
 * has to call pollBackground().
 */
#include "engine/armature/ArmatureCache.h"

#include "engine/Engine.h"
#include "engine/scene/Sprite.h"
#include "platform/LoaderThread.h"
#include "platform/Log.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace dl {

ArmatureCache::ArmatureCache(Engine& engine)
    : ArmatureCache(engine.assets().root(), [&assets = engine.assets()](const std::string& picture) {
          return std::shared_ptr<Node>(Sprite::create(assets, picture));
      }) {
    scheduler_ = &engine.scheduler();
}

ArmatureCache::ArmatureCache(std::filesystem::path assets, Armature::PictureMaker makePicture)
    : assets_(std::move(assets)), makePicture_(std::move(makePicture)) {
}

ArmatureCache::~ArmatureCache() {
    // The timer's callback captures this cache, so it must not outlive it.
    if (scheduler_ && poll_)
        scheduler_->unschedule(poll_);
}

namespace {

constexpr const char* kArmatureType = "armature";

std::string readFile(const std::filesystem::path& path, const std::string& file) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(fmt::format("{}: cannot open the armature file", file));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

void ArmatureCache::loadInBackground(const std::vector<std::string>& files, Progress progress) {
    if (files.empty()) {
        if (progress)
            progress(1);
        return;
    }
    // The job captures its own copy of the assets folder, so the worker never reaches into the
    // cache's members. Handing the result over by pointer lets the poll move the parsed data out
    // instead of copying it.
    if (!loader_)
        loader_ = std::make_unique<LoaderThread>([root = assets_](const std::string&,
                                                                  const std::string& file) {
            return std::any(std::make_shared<ArmatureData>(parseArmature(readFile(root / file, file), file)));
        });
    const int id = ++lastBatch_;
    batches_[id] = {files.size(), 0, std::move(progress)};
    for (const auto& file : files)
        loader_->addLoadingQueue(id, kArmatureType, file);
    // One timer serves all batches: a second call while the first is still loading finds it
    // scheduled and only adds its files.
    if (scheduler_ && !scheduler_->scheduled(poll_))
        poll_ = scheduler_->everyFrame(
            [this](double) {
                if (!pollBackground())
                    scheduler_->unschedule(poll_);
            },
            {.scaled = false});
}

bool ArmatureCache::pollBackground() {
    while (loader_) {
        auto done = loader_->getLoadedQueue();
        if (!done)
            break;
        // The cast gives null when the job brought no armature data. Such a file is logged but
        // still counted below, or its batch would never finish.
        if (const auto* data = std::any_cast<std::shared_ptr<ArmatureData>>(&done->resource))
            add(std::move(**data));
        else
            logError("{}: the armature file could not be loaded", done->path);
        auto it = batches_.find(done->kind);
        if (it == batches_.end())
            continue;
        Batch& batch = it->second;
        ++batch.in;
        const double share = double(batch.in) / double(batch.total);
        // The handler is copied because the erase below leaves `batch` dangling. With four files
        // the third result reports 3 / 4 = 0.75, and the fourth erases the batch before reporting
        // 1.
        auto progress = batch.progress;
        if (batch.in == batch.total)
            batches_.erase(it);
        if (progress)
            progress(share);
    }
    return !batches_.empty();
}

void ArmatureCache::load(const std::string& file) {
    // The map is keyed by armature name, so finding a file means looking at the entries one by
    // one.
    for (const auto& [name, data] : byName_)
        if (data->file == file)
            return;
    add(parseArmature(readFile(assets_ / file, file), file));
}

void ArmatureCache::add(ArmatureData data) {
    // The name is copied before the data is moved away. An entry of the same name is replaced,
    // while holders of the old pointer keep the old data.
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
        // The file may load well yet give its armature another name, so the lookup is repeated
        // rather than assumed to succeed.
        if (it == byName_.end())
            throw std::runtime_error(
                fmt::format("{}: holds no armature named '{}'", defaultFile(name), name));
    }
    return it->second;
}

std::vector<std::string> ArmatureCache::pictures(const std::string& name) {
    std::vector<std::string> out;
    for (const BoneData& bone : data(name)->bones)
        for (const DisplayData& display : bone.displays)
            if (!display.picture.empty() && std::find(out.begin(), out.end(), display.picture) == out.end())
                out.push_back(display.picture);
    return out;
}

std::shared_ptr<Armature> ArmatureCache::create(const std::string& name) {
    return Armature::create(data(name), makePicture_);
}

} // namespace dl
