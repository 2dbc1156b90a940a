/*
 * Splits a script line into a command and its words, and converts words to numbers, with a Failure
 * for one that does not parse.
 */
#include "tools/drive/Arguments.h"

#include <cmath>
#include <iomanip>
#include <sstream>

#include "engine/Core/Text.h"
#include "tools/drive/Driver.h"

namespace Drive {

using namespace Engine;

Arguments::Arguments(std::string_view line) {
    std::istringstream in{std::string(line)};
    // Blanks are skipped before the peek, so "#" counts only where a word would begin: `a #b` ends
    // after `a`, but `a#b` is one word.
    for (std::string word; (in >> std::ws).peek() != '#' && in >> std::quoted(word);) {
        (command.empty() ? command : words.emplace_back()) = word;
    }
}

float Arguments::Number(int index) const {
    const std::optional<float> number = Text::ParseFloat(Word(index));
    if (!number || !std::isfinite(*number)) throw Failure(Text::Format("\"{0}\" is not a number", Word(index)));
    return *number;
}

double Arguments::Seconds(int index) const {
    if (Number(index) < 0) throw Failure("a time cannot be negative");
    return Number(index);
}

}  // namespace Drive
