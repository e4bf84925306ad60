#pragma once
// A window made from its window-table row alone: its layout on an opaque backdrop, and its row's buttons
// sending their bus messages. Serves the ids that have no window class of their own.
#include "ui/Dlgbase.h"

namespace dl {

class DlgTemplate : public Dlgbase {
public:
    using Dlgbase::Dlgbase;
    void create() override;

protected:
    void OnEnterOrExit(std::string_view event) override;
};

} // namespace dl
