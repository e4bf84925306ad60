#pragma once
// A playtest script: one command a line, words split at spaces, texts with spaces in double quotes, `#` to
// the end of the line a comment, `repeat N` ... `end` around lines to run N times. Parsing keeps each line's
// number for the report.
#include <stdexcept>
#include <string>
#include <vector>

namespace dl::playtest {

struct Line {
    int number = 0;
    std::vector<std::string> words;
    std::string text; ///< as written, for reports
};

/// A line that cannot be read, or a command that cannot be carried out as written.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws ScriptError naming the line for an unclosed quote or an unmatched repeat or end.
std::vector<Line> parseScript(const std::string& text);
std::vector<std::string> splitWords(const std::string& line, int number);

} // namespace dl::playtest
