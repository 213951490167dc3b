/*
 * Parses dialogue scripts into nodes of steps. Load gives each file its own ScriptReader, and all
 * of them fill one project, so a node's name must be unique across the files. Read goes line by
 * line, and the methods under it consume _rest from the front, each going on where the last one
 * stopped. The first fault throws a FileError with file and line, which ends the whole load.
 */
#include "engine/dialogue/DialogueProject.h"

#include <utf8.h>

#include "engine/base/Strings.h"
#include "engine/scene/AssetStore.h"

namespace Quillmere {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// Adds one script's nodes to a project.
class ScriptReader {
public:
    ScriptReader(DialogueProject& project, std::string_view file) : _project(project), _file(file) {}

    void Read(std::string_view script) {
        // Left in place, the mark would hide a [ or # at the start of the first line.
        if (script.starts_with(BYTE_ORDER_MARK)) script.remove_prefix(BYTE_ORDER_MARK.size());
        // Split keeps empty lines, so _line stays equal to the line number in the file.
        for (const std::string_view line : Split(script, '\n')) {
            ++_line;
            _rest = Trim(line);
            if (!utf8::is_valid(line.begin(), line.end())) Fail("this is not UTF-8 text");
            if (!_rest.empty() && !Skip('#')) ReadStatement();
        }
    }

private:
    void ReadStatement() {
        if (Skip('[')) return ReadHeading();
        if (!_node) Fail("expected a [NodeName] first");
        if (Skip('>')) {
            _node->steps.push_back({_line, ReadCommand()});
        } else {
            _node->steps.push_back({_line, ReadLine()});
        }
    }

    void ReadHeading() {
        const std::string name = ReadName(']');
        if (!_rest.empty()) Fail("a node's name stands on a line of its own");
        // try_emplace leaves an existing node as it is, so the message below can name the place of
        // the first one.
        const auto [entry, isNew] = _project.nodes.try_emplace(name, DialogueNode{std::string(_file), _line});
        _node = &entry->second;
        if (!isNew) Fail(fmt::format("there is a node {} already, at {}:{}", name, _node->file, _node->line));
    }

    // The line > Give "old key" 2 becomes the command Give with the arguments "old key" and "2". A
    // quote opens a quoted argument only at the start of a word.
    DialogueCommand ReadCommand() {
        std::vector<std::string> words;
        while (!(_rest = Trim(_rest)).empty())
            words.push_back(Skip('"') ? ReadEnclosed('"') : ReadUntil(" \t"));
        if (words.empty()) Fail("expected a command after >");
        return {words.front(), {words.begin() + 1, words.end()}};
    }

    // "Hi {Name}!" becomes the text "Hi ", the function Name and the text "!".
    DialogueLine ReadLine() {
        DialogueLine line;
        while (!_rest.empty()) {
            const bool isFunction = Skip('{');
            line.pieces.push_back({isFunction ? ReadName('}') : ReadUntil("{"), isFunction});
        }
        return line;
    }

    std::string ReadName(char closer) {
        const std::string name = ReadEnclosed(closer);
        // Refuses an empty name as well as one with inner spaces. Spaces round the name are
        // dropped.
        if (Words(name).size() != 1) Fail(fmt::format("expected one word before {}", closer));
        return std::string(Trim(name));
    }

    std::string ReadEnclosed(char closer) {
        std::string text = ReadUntil({&closer, 1});
        if (!Skip(closer)) Fail(fmt::format("the closing {} is missing", closer));
        return text;
    }

    std::string ReadUntil(std::string_view stops) {
        std::string text;
        while (!_rest.empty() && stops.find(_rest.front()) == std::string_view::npos) {
            // The character after a backslash is taken as it is, even one of the stops, so \{ puts
            // a brace into a line.
            if (Skip('\\') && _rest.empty()) Fail("expected a character after \\");
            text += _rest.front();
            _rest.remove_prefix(1);
        }
        return text;
    }

    bool Skip(char mark) {
        const bool isThere = _rest.starts_with(mark);
        if (isThere) _rest.remove_prefix(1);
        return isThere;
    }

    [[noreturn]] void Fail(std::string_view problem) const { throw FileError(_file, _line, problem); }

    DialogueProject& _project;
    std::string_view _file;
    int _line = 0;
    std::string_view _rest;
    // Null until the file's first heading. It stays valid as nodes are added, since a std::map
    // does not move its entries.
    DialogueNode* _node = nullptr;
};

}  // namespace

std::unique_ptr<DialogueProject> DialogueProject::Load(AssetStore& assets, const std::string& folder) {
    auto project = std::make_unique<DialogueProject>();
    for (const std::string& file : assets.List(folder)) {
        ScriptReader(*project, file).Read(assets.ReadFile(file).value_or(""));
    }
    return project;
}

}  // namespace Quillmere
