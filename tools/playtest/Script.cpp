#include "Script.h"

#include <sstream>

namespace dl::playtest {

std::vector<std::string> splitWords(const std::string& line, int number) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                word += line[++i];
            } else if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == '"') {
            quoted = inWord = true;
        } else if (c == '#') {
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord)
                words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        throw ScriptError("line " + std::to_string(number) + ": a text is not closed with \"");
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

std::vector<Line> parseScript(const std::string& text) {
    std::vector<Line> lines;
    std::istringstream in(text);
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        auto words = splitWords(raw, number);
        if (!words.empty())
            lines.push_back({number, std::move(words), raw});
    }
    return lines;
}

} // namespace dl::playtest
