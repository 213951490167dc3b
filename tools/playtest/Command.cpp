/*
 * Splits a script line into words at once and then hands them out from the front. A caller takes
 * its arguments in order and calls End last, which throws if a word is left over.
 */
#include "Command.h"

#include <iomanip>
#include <sstream>

namespace Quillmere {

Command::Command(std::string_view line) {
    std::string word;
    bool isQuoted = false;
    for (const char letter : line) {
        // A quote after a backslash stays part of the word and does not open or close anything.
        if (letter == '"' && !word.ends_with('\\')) isQuoted = !isQuoted;
        if (!isQuoted && letter == '#') break;
        if (isQuoted || !std::isspace(static_cast<unsigned char>(letter))) {
            word += letter;
        } else if (!word.empty()) {
            _words.push_back(std::exchange(word, {}));
        }
    }
    if (isQuoted) throw Error("A quote is not closed.");
    if (!word.empty()) _words.push_back(word);
}

std::string Command::Word() {
    if (_words.empty()) throw Error("The command is missing an argument.");
    std::string word = std::move(_words.front());
    _words.pop_front();
    return word;
}

void Command::End() const {
    if (!_words.empty()) throw Error("Unexpected \"{}\".", _words.front());
}

std::string Command::Unquote(std::string_view word) {
    std::string text;
    // A word that opens with a quote loses its quotes and backslash escapes.
    std::istringstream{std::string(word)} >> std::quoted(text);
    return text;
}

}  // namespace Quillmere
