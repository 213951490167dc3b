#pragma once

#include <deque>
#include <string>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Quillmere {

// One line of a script, taken word by word. Blanks part the words and # starts a comment, but not in quotes.
class Command {
public:
    explicit Command(std::string_view line);

    bool IsEmpty() const { return _words.empty(); }
    // The next word as written, quotes and all.
    std::string Word();
    // The next word without its quotes.
    std::string Text() { return Unquote(Word()); }
    template <class T>
    T Number() {
        return ToNumber<T>(Word());
    }
    void End() const;

    static std::string Unquote(std::string_view word);
    template <class T>
    static T ToNumber(std::string_view word) {
        if (const auto number = ParseNumber<T>(word)) return *number;
        throw Error("Expected a number, found \"{}\".", word);
    }

private:
    std::deque<std::string> _words;
};

}  // namespace Quillmere
