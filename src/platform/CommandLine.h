#pragma once
// A small command-line parser: "--name VALUE" (or "--name=VALUE") options, "--flag" switches and positional
// arguments ("-" included; "--" ends the options). Anything it cannot take throws UsageError, whose message
// names the argument and points at --help.
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dl {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CommandLine {
public:
    struct Option {
        std::string name;      ///< without the leading dashes
        std::string valueName; ///< empty for a switch
        std::string help;
    };

    CommandLine(std::string program, std::vector<Option> options);

    /// Reads argv[1..]. "--help" is always understood: helpRequested() tells.
    void parse(int argc, const char* const* argv);
    void parse(const std::vector<std::string>& args);

    bool helpRequested() const { return help_; }
    bool has(const std::string& name) const { return values_.contains(name); }
    std::optional<std::string> value(const std::string& name) const;
    /// The option as a whole number, or `fallback` when absent; a value that is not one throws UsageError.
    std::int64_t integer(const std::string& name, std::int64_t fallback) const;
    const std::vector<std::string>& positional() const { return positional_; }
    std::string usage() const;

private:
    const Option* find(const std::string& name) const;

    std::string program_;
    std::vector<Option> options_;
    std::map<std::string, std::string> values_;
    std::vector<std::string> positional_;
    bool help_ = false;
};

} // namespace dl
