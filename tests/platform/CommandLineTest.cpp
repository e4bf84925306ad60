/*
 * Checks how a declared set of options turns an argument list into values, switches and positional
 * arguments, and that a refused argument is named in the error.
 */
#include "platform/CommandLine.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

// Here save and seed take a value, while watch is a switch and refuses one.
CommandLine playtestLike() {
    return CommandLine("playtest", {{"save", "FILE", "the save file"},
                                    {"seed", "N", "random seed"},
                                    {"watch", "", "open a window at real speed"}});
}

TEST(CommandLine, ReadsOptionsSwitchesAndArguments) {
    CommandLine cl = playtestLike();
    // A value may follow its option or be joined by an equals sign. A lone dash is positional; the
    // double dash is dropped and makes what follows positional.
    cl.parse({"--save", "a.db", "--seed=7", "--watch", "-", "--", "--not-an-option"});
    EXPECT_EQ(cl.value("save"), "a.db");
    EXPECT_EQ(cl.integer("seed", 1), 7);
    EXPECT_TRUE(cl.has("watch"));
    EXPECT_EQ(cl.positional(), (std::vector<std::string>{"-", "--not-an-option"}));
    EXPECT_EQ(playtestLike().integer("seed", 1), 1);
    EXPECT_NE(cl.usage().find("--save FILE"), std::string::npos);

    CommandLine help = playtestLike();
    help.parse({"--help"});
    EXPECT_TRUE(help.helpRequested());
}

TEST(CommandLine, BadArgumentsAreNamed) {
    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    const Case cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"-x"}, "-x"},
        {{"--save"}, "--save"},
        {{"--watch=yes"}, "--watch"},
    };
    for (const Case& c : cases) {
        CommandLine cl = playtestLike();
        try {
            cl.parse(c.args);
            // Reached only when parse did not throw; it records a failure and lets the remaining
            // cases run.
            ADD_FAILURE() << c.named << " accepted";
        } catch (const UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
    CommandLine cl = playtestLike();
    // Parsing keeps the text as it is. The number is checked when integer() reads it.
    cl.parse({"--seed", "12x"});
    EXPECT_THROW(cl.integer("seed", 1), UsageError);
}

} // namespace
} // namespace dl
