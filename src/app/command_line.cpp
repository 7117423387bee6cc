/*
 * Walks the words of the command line once, from left to right, and runs the action of each option
 * it meets. Options therefore act in the order given, and a later one can overwrite what an
 * earlier one set. Bad usage ends the program inside `Parse`, so a caller gets only good results.
 */
#include "app/command_line.h"

#include <cstdio>

#include "engine/base/strings.h"

namespace {

std::string FirstWord(const std::string& text) {
    return Split(text, ' ').front();
}

[[noreturn]] void PrintHelp(const CommandLine& line) {
    std::printf("Usage: %s\n%s\n\n", line.usage.c_str(), line.purpose.c_str());
    for (const auto& option : line.options) std::printf("  %-20s %s\n", option.form.c_str(), option.help.c_str());
    std::exit(0);
}

[[noreturn]] void Refuse(const CommandLine& line, const std::string& reason) {
    std::exit(Complain(FirstWord(line.usage), reason + " (see --help)", 2));
}

}  // namespace

std::vector<std::string> CommandLine::Parse(int argc, char** argv) const {
    std::vector<std::string> operands;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--help" || word == "-h") PrintHelp(*this);
        // Once the operands are used up, a further plain word falls through to the option search
        // and is refused there.
        if (!word.starts_with('-') && operands.size() < mostOperands) {
            operands.push_back(word);
            continue;
        }
        const auto option = std::ranges::find(options, word, [](const Option& one) { return FirstWord(one.form); });
        if (option == options.end()) Refuse(*this, Format("unknown option \"{0}\"", word));
        // "--data DIR" differs from the word "--data", so it takes a value; "--offline" equals its
        // form and takes none.
        const bool takesValue = option->form != word;
        if (takesValue && ++i == argc) Refuse(*this, "expected " + option->form);
        try {
            option->apply(takesValue ? argv[i] : "");
        } catch (const BadValue&) {
            Refuse(*this, Format("\"{0}\" does not fit {1}", argv[i], option->form));
        }
    }
    return operands;
}

int Complain(const std::string& program, const std::string& message, int status) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), message.c_str());
    return status;
}
