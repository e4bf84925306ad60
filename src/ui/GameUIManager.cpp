/*
 * Tracks windows by id in linked containers: registry_ owns the objects, created_ and shown_ point
 * into it, and stack_ orders ids with the top one at the back. Showing a window creates its view
 * on demand, and hiding it leaves the view created until it is destroyed. Button messages and the
 * back key arrive through even and OnKeyEven; the messages end in the same show and hide calls
 * that other code uses.
 */
#include "ui/GameUIManager.h"

#include "data/DataManager.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "ui/DlgTemplate.h"
#include "ui/PromptData.h"

#include <algorithm>
#include <stdexcept>

namespace dl {

GameUIManager::GameUIManager(WindowServices services) : services_(services) {
    // The manager's own copy of the services points back at it, so windows built from services()
    // can reach it.
    services_.windows = this;
}

GameUIManager::~GameUIManager() = default;

void GameUIManager::add(std::unique_ptr<Dlgbase> window) {
    const int id = window->UI_ID();
    // Replacing frees the old object while created_ and shown_ hold raw pointers, so an id must
    // not be replaced while it is in either.
    registry_.insert_or_assign(id, std::move(window));
}

void GameUIManager::registerWith(Server& bus, KeypadManager& keys) {
    bus.RegSYS(*this);
    keys.RegSYS(*this);
}

Dlgbase& GameUIManager::object(int id) {
    auto it = registry_.find(id);
    if (it == registry_.end()) {
        // A window with a row but no class of its own; the row lookup stops on an unknown id.
        services_.data.getUIData(id);
        it = registry_.emplace(id, std::make_unique<DlgTemplate>(services_, id)).first;
    }
    // The reference stays valid when more windows are added, since map insertions don't move
    // existing elements.
    return *it->second;
}

Dlgbase* GameUIManager::create_window(int id) {
    logDebug("创建界面: {}", id);
    Dlgbase& window = object(id);
    if (created_.count(id))
        return nullptr;
    window.create();
    // Recorded only after create returns, so if it throws, the id still counts as not created.
    created_[id] = &window;
    return &window;
}

bool GameUIManager::destroy_window(int id) {
    if (id == WindowId::GuideEditor)
        return false;
    auto it = created_.find(id);
    if (it == created_.end()) {
        logDebug("没有初始化 DESTROY：{}", id);
        return false;
    }
    Dlgbase* window = it->second;
    // Erased first, so that during distroy the id is no longer found and a nested destroy of it
    // returns false.
    created_.erase(it);
    window->distroy();
    return true;
}

void GameUIManager::destroy_all_unshow_window() {
    // The ids are gathered first because destroy_window erases from created_, which would
    // invalidate the iterator of a loop over it.
    std::vector<int> ids;
    for (const auto& [id, window] : created_)
        if (window->getSTATE() != WindowState::OnShow)
            ids.push_back(id);
    for (int id : ids) {
        logDebug("···DESTROY：{}", id);
        destroy_window(id);
    }
}

void GameUIManager::push(int id) {
    // An id already in the stack keeps its place: pushing 3 onto [3, 7] leaves 7 on top.
    if (std::find(stack_.begin(), stack_.end(), id) == stack_.end())
        stack_.push_back(id);
}

void GameUIManager::show_window(int id, std::any data) {
    logDebug("显示窗口: {}", id);
    auto it = created_.find(id);
    if (it == created_.end()) {
        logDebug("没有初始化 SHOW：{}", id);
        create_window(id);
        Dlgbase& window = object(id);
        // The id is stacked after setshow returns, so a window that setshow itself shows for the
        // first time ends up below this one.
        window.setshow(std::move(data));
        if (std::find(stack_.begin(), stack_.end(), id) != stack_.end())
            return;
        stack_.push_back(id);
        shown_.try_emplace(id, &window);
        return;
    }
    Dlgbase* window = it->second;
    shown_.try_emplace(id, window);
    window->setshow(std::move(data));
    push(id);
}

void GameUIManager::hide_window(int id, std::function<void()> callback) {
    auto it = created_.find(id);
    if (it == created_.end())
        return;
    Dlgbase* window = it->second;
    // Leaves shown_ before onhide runs, so the callback already sees isShown answer false for this
    // id.
    shown_.erase(id);
    window->onhide(std::move(callback));
    // Removed after the callback, so that a window it showed ends on top.
    stack_.erase(std::remove(stack_.begin(), stack_.end(), id), stack_.end());
}

Dlgbase* GameUIManager::find_window(int id) const {
    auto it = created_.find(id);
    return it == created_.end() ? nullptr : it->second;
}

// Unlike hide_window, which ignores an id that isn't created, this throws, even for a window that
// is registered but has no view yet.
void GameUIManager::Updata_window(int id, const FieldSource& fields) {
    Dlgbase* window = find_window(id);
    if (!window)
        throw std::logic_error("Manager find_window error,ui_id = " + std::to_string(id));
    window->Updata(fields);
}

void GameUIManager::Error_window(int id, const FieldSource& fields) {
    Dlgbase* window = find_window(id);
    if (!window)
        throw std::logic_error("Manager find_window error,ui_id = " + std::to_string(id));
    window->Error(fields);
}

WindowState GameUIManager::get_win_status(int id) const {
    // Asks the registry rather than created_, so a registered window answers before its view is
    // built; nothing is made on demand here.
    auto it = registry_.find(id);
    if (it == registry_.end())
        throw std::logic_error("Manager get_win_status error,ui_id = " + std::to_string(id));
    return it->second->getSTATE();
}

void GameUIManager::showPrompt(PurchasePrompt prompt) {
    // The data travels inside the std::any argument. An unknown panel name throws in fromPurchase,
    // before any window is touched.
    show_window(WindowId::PromptBox, PromptData::fromPurchase(std::move(prompt)));
}

void GameUIManager::even(const MessageRow& row, int from, const std::any& data) {
    (void)data;
    logDebug("GameUIManager:even {} {}", row.id, from);
    const int tag = row.tag;
    const std::string& type = row.UIevenType;
    if (type == "show") {
        show_window(tag);
    } else if (type == "hide") {
        hide_window(tag);
    } else if (type == "open_hide_self") {
        // The next window is shown from the hide callback. If the sender isn't created,
        // hide_window returns without calling it and nothing is shown.
        hide_window(from, [this, tag] { show_window(tag); });
    } else if (type == "open_hide_self_table") {
        if (row.hide.empty())
            return;
        const std::vector<int> ids = row.hide;
        // All but the last are hidden without a callback: for ids 4, 5 and 6, hiding 6 is what
        // shows the tag window.
        for (std::size_t i = 0; i + 1 < ids.size(); ++i)
            hide_window(ids[i]);
        hide_window(ids.back(), [this, tag] { show_window(tag); });
    } else if (type == "update_tag") {
        Dlgbase* sender = find_window(from);
        // The pointer form of any_cast gives null when the sender's data isn't an int, and the
        // message is then ignored.
        const int* target = sender ? std::any_cast<int>(&sender->getdata()) : nullptr;
        if (target)
            hide_window(from, [this, id = *target] { show_window(id); });
    }
}

void GameUIManager::OnKeyEven(int keyCode) {
    if (keyCode != static_cast<int>(Key::Back) || stack_.empty())
        return;
    // Only the top window hears the key; it goes unanswered when that id is not created.
    if (Dlgbase* top = find_window(stack_.back()))
        top->keyPadEven();
}

} // namespace dl
