#pragma once

#include <functional>
#include <string>
#include <vector>

/// A program's options as one table, which both parses them and writes its help.
struct CommandLine {
    /// Thrown by an option that cannot use its value.
    struct BadValue {};

    struct Option {
        std::string form;  ///< "--offline", or with a value "--data DIR".
        std::string help;
        std::function<void(const std::string& value)> apply;
    };

    std::string usage;
    std::string purpose;
    std::vector<Option> options;
    size_t mostOperands = 0;

    /// Applies the options and returns the other words. Ends the program after "--help", and with status 2 and one
    /// line on bad usage.
    std::vector<std::string> Parse(int argc, char** argv) const;
};

/// Prints "program: message" on standard error and returns `status`.
int Complain(const std::string& program, const std::string& message, int status);
