/*
 * Wires the row's buttons once the base has loaded the layout they sit in, and logs clicks and
 * view events.
 */
#include "ui/DlgTemplate.h"

#include "platform/Log.h"

namespace dl {

void DlgTemplate::create() {
    Dlgbase::create();
    RegBtn([] { logDebug("模板按钮:"); });
}

void DlgTemplate::OnEnterOrExit(std::string_view event) {
    Dlgbase::OnEnterOrExit(event);
    logDebug("uiname: {} {}", name(), event);
}

} // namespace dl
