/*
 * Sorts a program's arguments into named option values and positionals, checked against the
 * options given at construction. parse() throws UsageError at the first argument it cannot accept,
 * and what it stored before that stays. Values are kept as text; integer() converts when asked, so
 * a malformed number shows up at that call and not during parse().
 */
#include "platform/CommandLine.h"

#include <charconv>

namespace dl {

CommandLine::CommandLine(std::string program, std::vector<Option> options)
    : program_(std::move(program)), options_(std::move(options)) {
}

const CommandLine::Option* CommandLine::find(const std::string& name) const {
    for (const Option& o : options_)
        if (o.name == name)
            return &o;
    return nullptr;
}

void CommandLine::parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program itself.
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    parse(args);
}

void CommandLine::parse(const std::vector<std::string>& args) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" counts as positional, and so does everything after "--". That is how an
        // argument beginning with a dash can be passed through.
        if (optionsEnded || arg == "-" || !arg.starts_with("-")) {
            positional_.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            help_ = true;
            continue;
        }
        // One dash or two make no difference: -seed=7 and --seed=7 both name "seed".
        std::string name = arg.substr(arg.starts_with("--") ? 2 : 1);
        std::optional<std::string> inlineValue;
        // Splits at the first '=', so --define=a=b yields the value "a=b". An empty value after
        // '=' still counts as given.
        if (auto eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        const Option* option = find(name);
        if (!option)
            throw UsageError(program_ + ": unknown option " + arg + " (try --help)");
        if (option->valueName.empty()) {
            if (inlineValue)
                throw UsageError(program_ + ": option --" + name + " takes no value");
            // A flag is stored as empty text; its presence is the answer, as value() then returns
            // something.
            values_[name] = "";
        } else if (inlineValue) {
            values_[name] = *inlineValue;
        } else if (i + 1 < args.size()) {
            // Takes the next argument whatever it looks like, so "--offset -5" works, and steps
            // past it so that it is not read as an option. A repeated option keeps its last value.
            values_[name] = args[++i];
        } else {
            throw UsageError(program_ + ": option --" + name + " needs a value (" + option->valueName + ")");
        }
    }
}

std::optional<std::string> CommandLine::value(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? std::nullopt : std::optional(it->second);
}

std::int64_t CommandLine::integer(const std::string& name, std::int64_t fallback) const {
    auto text = value(name);
    if (!text)
        return fallback;
    std::int64_t number = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), number);
    // Parsing stops at the first character that does not fit, so "12x" yields 12 with text left
    // over; the end check rejects that. Empty and out-of-range text fail through ec.
    if (ec != std::errc() || end != text->data() + text->size())
        throw UsageError(program_ + ": option --" + name + " wants a whole number, not \"" + *text + "\"");
    return number;
}

std::string CommandLine::usage() const {
    std::string out = "usage: " + program_ + " [options]\n";
    for (const Option& o : options_) {
        std::string left = "  --" + o.name + (o.valueName.empty() ? "" : " " + o.valueName);
        // Help texts line up at column 24: "  --seed N" is 10 long and gets 14 spaces. A longer
        // left side gets a single space.
        out += left + std::string(left.size() < 24 ? 24 - left.size() : 1, ' ') + o.help + "\n";
    }
    return out;
}

} // namespace dl
