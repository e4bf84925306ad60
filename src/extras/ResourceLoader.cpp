/*
 * Sends each request through load() to the loading thread's queue and brings it back through
 * updateTick() into onLoad(), where the kind picks the route. Kind 1 is stored and then reported
 * to the callback of its type and path; another kind is only reported, not stored. The image list
 * and the sample batches sit on these routes and keep a set of pending keys that each arrival
 * shrinks. Callbacks stay registered after they run, so a later load of the same key reaches the
 * same callback again, and the pending sets are what filter such repeats out.
 */
#include "extras/ResourceLoader.h"

#include "platform/Log.h"

#include <array>

namespace dl {

namespace {

const char* describe(const std::any& resource) {
    return resource.has_value() ? "resource" : "nil";
}

constexpr std::array<const char*, 3> kTestMaps = {"map1.jpg", "map2.jpg", "map3.jpg"};

} // namespace

ResourceLoader::ResourceLoader(LoaderThread::LoadFunction other)
    : threadHelper_(std::make_unique<LoaderThread>(std::move(other))) {
}

void ResourceLoader::load(int kind, const std::string& type, const std::string& path) {
    logInfo("ResourceMgr:load\t{}\t{}\t{}", kind, type, path);
    threadHelper_->addLoadingQueue(kind, type, path);
}

// Takes one finished load per call, so a caller that wants to drain the queue repeats it until it
// returns false.
bool ResourceLoader::updateTick() {
    auto done = threadHelper_->getLoadedQueue();
    if (!done)
        return false;
    onLoad(done->kind, done->type, done->path, done->resource);
    return true;
}

void ResourceLoader::onLoad(int kind, const std::string& type, const std::string& path,
                            const std::any& resource) {
    logInfo("ResourceMgr:onLoad\t{}\t{}\t{}\t{}", kind, type, path, describe(resource));
    if (kind != kDefaultKind) {
        // Copied first: a callback may register another one for its own kind.
        if (auto it = kindCallbacks_.find(kind); it != kindCallbacks_.end())
            Callback(it->second)(kind, type, path, resource);
        return;
    }
    const auto key = std::pair(type, path);
    if (defaultStore_.contains(key))
        logWarning("ResourceMgr:onLoad\tWarning Same Default load Res\t{}\t{}", type, path);
    // Stored before the callback runs, so the callback can already find the resource with
    // getDefaultRes(). A repeated load replaces the value in place, and pointers handed out
    // earlier then show the new one.
    defaultStore_[key] = resource;
    if (auto it = defaultCallbacks_.find(key); it != defaultCallbacks_.end())
        Callback(it->second)(kind, type, path, resource);
}

void ResourceLoader::loadDefault(const std::string& type, const std::string& path, Callback callback) {
    // The request can go out before its callback is registered because delivery waits for
    // updateTick(), not for the loading thread.
    load(kDefaultKind, type, path);
    const auto key = std::pair(type, path);
    if (defaultCallbacks_.contains(key))
        logWarning("ResourceMgr:loadDefault\tWarning Had Default load Res Cb\t{}\t{}", type, path);
    if (!callback)
        logWarning("ResourceMgr:loadDefault\tWarning cb nil\t{}\t{}", type, path);
    // A pair holds one callback: a second request for the same type and path takes over, and later
    // arrivals go to the newer one.
    defaultCallbacks_[key] = std::move(callback);
}

const std::any* ResourceLoader::getDefaultRes(const std::string& type, const std::string& path) const {
    // Null means the pair was not delivered yet. A load delivered without a value still gives a
    // pointer, to an empty std::any.
    auto it = defaultStore_.find({type, path});
    return it == defaultStore_.end() ? nullptr : &it->second;
}

void ResourceLoader::loadImage(const std::string& path, Callback callback) {
    loadDefault(LoaderThread::kImageType, path, std::move(callback));
}

const std::any* ResourceLoader::getImage(const std::string& path) const {
    return getDefaultRes(LoaderThread::kImageType, path);
}

// One callback per kind, the newest winning. onLoad() does not look here for kind 1, whose
// callbacks are kept per type and path.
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
        // The set folds duplicates: {a, a} waits for a single a, and a second arrival of it is
        // dropped by the check in the callback.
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
    // The mark is cleared and the callback moved out first, so the callback may start another
    // list. It receives the member map by reference, and the next loadImageList() clears that map,
    // so results must be read before then.
    inLoadingImageList_ = false;
    if (auto callback = std::move(imageListCallback_))
        callback(imageListResults_);
}

void ResourceLoader::loadTest() {
    loadCb(2, LoaderThread::kImageType, "images/begin.png",
           [](int kind, const std::string& type, const std::string& path, const std::any& resource) {
               logInfo("ResourceMgr:loadTest\t{}\t{}\t{}\t{}", kind, type, path, describe(resource));
           });
}

namespace {

// Files one result of a sample batch; once none is pending, ends the batch and logs every result.
template <typename Key>
void arrive(auto& batch, const Key& key, const ResourceLoader::Result& result, const char* line) {
    // With 3, 4 and 5 pending, an arrival of 4 leaves 3 and 5; the batch ends on the arrival that
    // empties the set. A key that is not pending is ignored.
    if (!batch.pending.erase(key))
        return;
    batch.results[key] = result;
    if (!batch.pending.empty())
        return;
    batch.loading = false;
    for (const auto& [k, r] : batch.results)
        logInfo("ResourceMgr:{}\t{}\t{}\t{}\t{}", line, k, r.type, r.path, describe(r.resource));
}

} // namespace

void ResourceLoader::loadTest1() {
    if (test1_.loading)
        return;
    // All three kinds are pending before the first load is queued, so an early arrival cannot end
    // the batch. The assignment also drops the results of the previous run.
    test1_ = {true, {3, 4, 5}, {}};
    auto arrived = [this](int kind, const std::string& type, const std::string& path, const std::any& r) {
        arrive(test1_, kind, {type, path, r}, "onLoadTest1List");
    };
    for (int kind = 3; kind <= 5; ++kind)
        loadCb(kind, LoaderThread::kImageType, kTestMaps[std::size_t(kind - 3)], arrived);
}

void ResourceLoader::loadTest2() {
    if (test2_.loading)
        return;
    // Keyed by path, since default loads all share kind 1 and the kind cannot tell them apart.
    test2_ = {true, {kTestMaps.begin(), kTestMaps.end()}, {}};
    auto arrived = [this](int, const std::string& type, const std::string& path, const std::any& r) {
        arrive(test2_, path, {type, path, r}, "onLoadTest2List");
    };
    for (const char* path : kTestMaps)
        loadImage(path, arrived);
}

} // namespace dl
