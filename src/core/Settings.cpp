/*
 * Starts from the default fields and overrides three of them for switch 1 or 0; switch 2, for one,
 * keeps debug 1 and login "360".
 */
#include "core/Settings.h"

namespace dl {

Settings Settings::forBuild(int gameTest) {
    Settings s;
    s.gameTest = gameTest;
    if (gameTest == 1) {
        s.debug = 0;
        s.debugFps = false;
        s.loginSdk = "360";
    } else if (gameTest == 0) {
        s.debug = 1;
        s.debugFps = true;
        s.loginSdk = "";
    }
    return s;
}

} // namespace dl
