#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Quillmere {

class AssetStore;

// Something said: plain text, and the names of functions whose results stand between.
struct DialogueLine {
    struct Piece {
        std::string text;
        bool isFunction = false;
    };

    std::vector<Piece> pieces;
};

struct DialogueCommand {
    std::string name;
    std::vector<std::string> arguments;
};

struct DialogueStep {
    int line;
    std::variant<DialogueLine, DialogueCommand> content;
};

struct DialogueNode {
    std::string file;
    int line;
    std::vector<DialogueStep> steps;
};

// The nodes of all scripts in a folder, by name. docs/dialogue.md has the syntax.
struct DialogueProject {
    std::map<std::string, DialogueNode, std::less<>> nodes;

    static std::unique_ptr<DialogueProject> Load(AssetStore& assets, const std::string& folder);
};

}  // namespace Quillmere
