#pragma once
// The only way windows are created, shown, hidden, found and destroyed. Keeps one window object an id, which
// windows are created and on show, and the order they were shown in (the top one hears the back key). As the
// bus system "UI" it turns button messages into shows and hides. Hide callbacks run before hide_window
// returns.
#include "player/Server.h"
#include "player/WindowPort.h"
#include "ui/Dlgbase.h"

#include <map>
#include <memory>
#include <vector>

namespace dl {

class GameUIManager final : public WindowPort, public BusSystem, public KeySystem {
public:
    /// Windows are made with services() and handed to add().
    explicit GameUIManager(WindowServices services);
    ~GameUIManager() override;

    /// Enters a window object under its id (replacing another one of that id); windows are constructed by
    /// the layer that owns their class.
    void add(std::unique_ptr<Dlgbase> window);
    /// Registers with the bus and the key dispatcher.
    void registerWith(Server& bus, KeypadManager& keys);

    /// Builds the view without showing it; null when it was created already.
    Dlgbase* create_window(int id);
    /// Releases the view; false when the id was not created (and always for the guide editor).
    bool destroy_window(int id);
    void destroy_all_unshow_window();
    void show_window(int id, std::any data = {});
    /// Hides a created window; the callback runs once it is off screen. Nothing for an id not created.
    void hide_window(int id, std::function<void()> callback = {});
    Dlgbase* find_window(int id) const;
    void Updata_window(int id, const FieldSource& fields);
    void Error_window(int id, const FieldSource& fields);
    WindowState get_win_status(int id) const;
    const std::vector<int>& shownStack() const { return stack_; }
    bool isShown(int id) const { return shown_.count(id) != 0; }
    /// The windows on show and every window made so far, by id, as the manager holds them.
    const std::map<int, Dlgbase*>& get_all_onshow() const { return shown_; }
    const std::map<int, std::unique_ptr<Dlgbase>>& get_All_windwos() const { return registry_; }
    WindowServices& services() { return services_; }

    // WindowPort
    void showWindow(int id) override { show_window(id); }
    void showPrompt(PurchasePrompt prompt) override;
    void updateWindow(int id, const FieldSource& fields) override { Updata_window(id, fields); }

    // BusSystem, KeySystem
    std::string_view sysType() const override { return "UI"; }
    void even(const MessageRow& row, int from, const std::any& data) override;
    void OnKeyEven(int keyCode) override;

private:
    Dlgbase& object(int id);
    void push(int id);

    WindowServices services_;
    std::map<int, std::unique_ptr<Dlgbase>> registry_;
    std::map<int, Dlgbase*> created_;
    std::map<int, Dlgbase*> shown_;
    std::vector<int> stack_;
};

} // namespace dl
