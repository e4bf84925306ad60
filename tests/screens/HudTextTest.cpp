/*
 * Checks that the countdown lets minutes run past sixty, so 3725 seconds reads 62:05, while the
 * elapsed text splits off hours and pads every part.
 */
#include "screens/hud/DlgPlayUI.h"

#include <gtest/gtest.h>

namespace dl {

TEST(HudText, ClockReadsAsTheStageCountsIt) {
    struct Case {
        int seconds;
        const char* countdown;
        const char* elapsed;
    };
    for (const Case& c : {Case{0, "0:00", "00:00:00"}, Case{9, "0:09", "00:00:09"},
                          Case{75, "1:15", "00:01:15"}, Case{3725, "62:05", "01:02:05"}}) {
        EXPECT_EQ(countdownText(c.seconds), c.countdown) << c.seconds;
        EXPECT_EQ(elapsedText(c.seconds), c.elapsed) << c.seconds;
    }
}

} // namespace dl
