/*
 * Turns script text into the flat list of lines to carry out. parseScript hands each raw line to
 * splitWords and keeps a stack of open repeat blocks, whose bottom entry collects the script
 * itself. Closing a block copies its lines into the one below, so no repeat or end remains in the
 * result. Both functions refuse bad input by throwing ScriptError with the line number.
 */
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
            // Setting inWord here lets "" yield an empty word, and a quote in mid-word continues
            // it: a"b c" is the one word ab c.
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
    // `repeat N` ... `end` blocks, nested or not, are written out N times; the lines keep their numbers.
    struct Block {
        int number = 0;
        int times = 1;
        std::vector<Line> lines;
    };
    std::vector<Block> open(1);
    std::istringstream in(text);
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        auto words = splitWords(raw, number);
        const std::string where = "line " + std::to_string(number) + ": ";
        if (words.empty()) {
            continue;
        } else if (words[0] == "repeat") {
            int times = 0;
            std::size_t used = 0;
            try {
                // stoi throws on text or overflow, leaving times at 0. For 3x it returns 3 with
                // used at 1, short of the word's 2 characters, so the check below refuses that
                // too.
                times = words.size() == 2 ? std::stoi(words[1], &used) : 0;
            } catch (const std::exception&) {
            }
            if (times < 1 || used != words[1].size())
                throw ScriptError(where + "repeat takes a count of 1 or more");
            open.push_back({number, times, {}});
        } else if (words[0] == "end") {
            if (open.size() == 1 || words.size() != 1)
                throw ScriptError(where + "end without its repeat");
            Block done = std::move(open.back());
            open.pop_back();
            // Inner blocks close first, so counts multiply: two lines in a repeat 3 inside a
            // repeat 2 become 12.
            for (int i = 0; i < done.times; ++i)
                open.back().lines.insert(open.back().lines.end(), done.lines.begin(), done.lines.end());
        } else {
            open.back().lines.push_back({number, std::move(words), raw});
        }
    }
    if (open.size() > 1)
        throw ScriptError("line " + std::to_string(open.back().number) + ": repeat without its end");
    return std::move(open.front().lines);
}

} // namespace dl::playtest
