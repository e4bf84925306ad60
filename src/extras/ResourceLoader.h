#pragma once
// Hands resource loads to a background loading thread and delivers each finished one to a callback on the
// caller's thread. Kind 1 results are stored by type and path and reported to the callback registered for
// that pair; every other kind reports to the one callback of its kind. updateTick() delivers at most one
// load. An image list is one batch: its callback gets every result once the last arrives (an empty list at
// once). Three sample loads show the use.
#include "platform/LoaderThread.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace dl {

class ResourceLoader {
public:
    static constexpr int kDefaultKind = 1;
    using Callback = std::function<void(int kind, const std::string& type, const std::string& path,
                                        const std::any& resource)>;
    struct Result {
        std::string type, path;
        std::any resource;
    };
    using ListCallback = std::function<void(const std::map<std::string, Result>& results)>;

    explicit ResourceLoader(LoaderThread::LoadFunction other = {});

    void load(int kind, const std::string& type, const std::string& path);
    /// Delivers one finished load, if any; true when one was delivered.
    bool updateTick();
    void onLoad(int kind, const std::string& type, const std::string& path, const std::any& resource);

    void loadDefault(const std::string& type, const std::string& path, Callback callback);
    /// The resource of a delivered default load, or nothing.
    const std::any* getDefaultRes(const std::string& type, const std::string& path) const;
    void loadImage(const std::string& path, Callback callback);
    const std::any* getImage(const std::string& path) const;
    void setCbFun(int kind, Callback callback);
    void loadCb(int kind, const std::string& type, const std::string& path, Callback callback);
    /// False, queuing nothing, while a list is loading.
    bool loadImageList(const std::vector<std::string>& paths, ListCallback callback);
    bool loadingImageList() const { return inLoadingImageList_; }

    // Sample loads that log what arrives. The first loads one picture under kind 2; the second three
    // pictures under kinds 3 to 5 as one batch, the third the same three as default loads. A batch asked for
    // again before it has ended is not loaded again.
    void loadTest();
    void loadTest1();
    void loadTest2();

private:
    template <typename Key> struct Batch {
        bool loading = false;
        std::set<Key> pending;
        std::map<Key, Result> results;
    };
    void finishImageList();

    Batch<int> test1_;
    Batch<std::string> test2_;

    std::unique_ptr<LoaderThread> threadHelper_;
    std::map<std::pair<std::string, std::string>, std::any> defaultStore_;
    std::map<std::pair<std::string, std::string>, Callback> defaultCallbacks_;
    std::map<int, Callback> kindCallbacks_;
    bool inLoadingImageList_ = false;
    std::set<std::string> imageList_;
    std::map<std::string, Result> imageListResults_;
    ListCallback imageListCallback_;
};

} // namespace dl
