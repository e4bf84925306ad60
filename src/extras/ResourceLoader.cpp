#include "extras/ResourceLoader.h"

#include "platform/Log.h"

namespace dl {

ResourceLoader::ResourceLoader(LoaderThread::LoadFunction other)
    : threadHelper_(std::make_unique<LoaderThread>(std::move(other))) {
}

void ResourceLoader::load(int kind, const std::string& type, const std::string& path) {
    logInfo("ResourceMgr:load\t{}\t{}\t{}", kind, type, path);
    threadHelper_->addLoadingQueue(kind, type, path);
}

bool ResourceLoader::updateTick() {
    auto done = threadHelper_->getLoadedQueue();
    if (!done)
        return false;
    onLoad(done->kind, done->type, done->path, done->resource);
    return true;
}

void ResourceLoader::onLoad(int kind, const std::string& type, const std::string& path,
                            const std::any& resource) {
    logInfo("ResourceMgr:onLoad\t{}\t{}\t{}\t{}", kind, type, path,
            resource.has_value() ? "resource" : "nil");
    if (kind != kDefaultKind) {
        // Copied first: a callback may register another one for its own kind.
        if (auto it = kindCallbacks_.find(kind); it != kindCallbacks_.end())
            Callback(it->second)(kind, type, path, resource);
        return;
    }
    const auto key = std::pair(type, path);
    if (defaultStore_.contains(key))
        logWarning("ResourceMgr:onLoad\tWarning Same Default load Res\t{}\t{}", type, path);
    defaultStore_[key] = resource;
    if (auto it = defaultCallbacks_.find(key); it != defaultCallbacks_.end())
        Callback(it->second)(kind, type, path, resource);
}

void ResourceLoader::loadDefault(const std::string& type, const std::string& path, Callback callback) {
    load(kDefaultKind, type, path);
    const auto key = std::pair(type, path);
    if (defaultCallbacks_.contains(key))
        logWarning("ResourceMgr:loadDefault\tWarning Had Default load Res Cb\t{}\t{}", type, path);
    if (!callback)
        logWarning("ResourceMgr:loadDefault\tWarning cb nil\t{}\t{}", type, path);
    defaultCallbacks_[key] = std::move(callback);
}

const std::any* ResourceLoader::getDefaultRes(const std::string& type, const std::string& path) const {
    auto it = defaultStore_.find({type, path});
    return it == defaultStore_.end() ? nullptr : &it->second;
}

void ResourceLoader::loadImage(const std::string& path, Callback callback) {
    loadDefault(LoaderThread::kImageType, path, std::move(callback));
}

const std::any* ResourceLoader::getImage(const std::string& path) const {
    return getDefaultRes(LoaderThread::kImageType, path);
}

void ResourceLoader::setCbFun(int kind, Callback callback) {
    if (kindCallbacks_.contains(kind))
        logWarning("ResourceMgr:setCbFun\tWarning Had CbFun\t{}", kind);
    if (!callback)
        logWarning("ResourceMgr:setCbFun\tWarning CbFun nil\t{}", kind);
    kindCallbacks_[kind] = std::move(callback);
}

void ResourceLoader::loadCb(int kind, const std::string& type, const std::string& path, Callback callback) {
    load(kind, type, path);
    setCbFun(kind, std::move(callback));
}

bool ResourceLoader::loadImageList(const std::vector<std::string>& paths, ListCallback callback) {
    if (inLoadingImageList_)
        return false;
    inLoadingImageList_ = true;
    imageList_.clear();
    imageListResults_.clear();
    imageListCallback_ = std::move(callback);
    for (const auto& path : paths) {
        imageList_.insert(path);
        loadImage(path,
                  [this](int, const std::string& type, const std::string& done, const std::any& resource) {
                      if (!inLoadingImageList_ || !imageList_.erase(done))
                          return;
                      imageListResults_[done] = {type, done, resource};
                      if (imageList_.empty())
                          finishImageList();
                  });
    }
    // A list with nothing to wait for is finished now; otherwise it would hold the mark for good.
    if (imageList_.empty())
        finishImageList();
    return true;
}

void ResourceLoader::finishImageList() {
    inLoadingImageList_ = false;
    if (auto callback = std::move(imageListCallback_))
        callback(imageListResults_);
}

} // namespace dl
