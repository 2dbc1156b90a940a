#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Drive {

/// The words of one line of a script. Double quotes hold blanks together, and "#" starts a comment.
/// A word that is not what the command needs throws a Failure.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    /// Empty for a blank line.
    const std::string& Command() const { return command; }

    /// Of the words after the command.
    int Count() const { return static_cast<int>(words.size()); }
    const std::string& Word(int index) const { return words.at(index); }
    float Number(int index) const;
    /// A number that is not negative.
    double Seconds(int index) const;

private:
    std::string command;
    std::vector<std::string> words;
};

}  // namespace Drive
