/*
 * Plays the script of each dialogue node without showing it and reports the steps that would go
 * wrong. CheckCutscenes first reads the character names out of the scene's text, then gives each
 * node a ScriptWalk of its own, so what one script registers, loads or puts on the stage does not
 * carry over to the next. Walk takes the steps in order and hands the commands to Perform, which
 * updates the state that later steps are judged by. The order of the steps therefore decides what
 * is reported.
 */
#include <regex>
#include <set>

#include "content/Rules.h"
#include "engine/animation/SkeletonData.h"
#include "engine/dialogue/DialogueProject.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AssetStore.h"

namespace Quillmere::ContentCheck {
namespace {

constexpr const char* CUTSCENE_SCENE = "Assets/Scenes/CutsceneScene.xml";
// These may speak without ever being added to the stage.
const std::set<std::string, std::less<>> CAPTIONS = {"Narrator", "CutsceneDialog"};

// Follows one script through its steps, as the cutscene would play it, and says what would go wrong.
class ScriptWalk {
public:
    // Only references are kept, so all four arguments must outlive the walk. CheckCutscenes walks
    // a temporary within a single statement, which meets that.
    ScriptWalk(const Content& content, const std::string& node, const DialogueNode& script,
               const std::set<std::string>& characters)
        : _content(content), _node(node), _script(script), _characters(characters) {}

    void Walk() {
        for (const DialogueStep& step : _script.steps) {
            // Set before the step is judged, because Report reads it to name the place.
            _line = step.line;
            if (std::holds_alternative<DialogueLine>(step.content)) {
                // No one is set to speak at the start, after "None", and after the speaker has
                // been removed; a line in any of these spots is reported.
                if (!_speaker) Report("a line is said before anyone is set to speak");
            } else {
                Perform(std::get<DialogueCommand>(step.content));
            }
        }
    }

private:
    void Perform(const DialogueCommand& command) {
        const auto& [name, arguments] = command;
        // A missing argument reads as empty text, so a command with too few of them is judged as
        // if they were blank instead of being read out of range.
        const auto argument = [&](std::size_t index) -> std::string {
            return index < arguments.size() ? arguments[index] : "";
        };
        // A command that has no branch in this chain changes nothing and is not reported.
        if (name == "RegisterProp") {
            if (!_content.Assets().Find<Sprite>(Sprite::AddressOf(argument(1))))
                Report(fmt::format("there is no picture {}", argument(1)));
            // Registered even when the picture is missing, so that its later uses do not add a
            // second complaint about the same prop.
            _pendingSprites.insert(argument(0));
        } else if (name == "RegisterSpineProp") {
            const auto* skeleton = _content.Assets().Find<SkeletonData>(SkeletonData::AddressOf(argument(1)));
            if (!skeleton) Report(fmt::format("there is no skeleton {}", argument(1)));
            if (skeleton && !argument(2).empty() && !skeleton->skins.contains(argument(2)))
                Report(fmt::format("{} has no skin {}", argument(1), argument(2)));
            // A missing skeleton is stored as null: the prop then counts as registered, and
            // NeedsClip skips the clips that it cannot look up.
            _pendingSkeletons[argument(0)] = skeleton;
        } else if (name == "LoadPendingProps") {
            // merge moves over only the keys that the target lacks. An ID that is already loaded
            // keeps its first entry, and the newer one stays pending.
            _sprites.merge(_pendingSprites);
            _skeletons.merge(_pendingSkeletons);
        } else if (name == "AddProp" || name == "SetFullCharacterSprite") {
            // AddProp names the prop first; SetFullCharacterSprite names it second.
            NeedsSprite(argument(name == "AddProp" ? 0 : 1));
        } else if (name == "SetBackground") {
            if (argument(0) != "Overlay") NeedsSprite(argument(0));
        } else if (name == "AddSpineProp") {
            NeedsClip(argument(0), argument(1));
        } else if (name == "SetAnimationSpineProp" || name == "SetFullCharacterSpine") {
            NeedsClip(argument(name == "SetAnimationSpineProp" ? 0 : 1),
                      argument(name == "SetAnimationSpineProp" ? 1 : 2));
        } else if (name == "AddCharacter") {
            if (!_characters.contains(argument(0)))
                Report(fmt::format("there is no character {}", argument(0)));
            _onStage.insert(argument(0));
        } else if (name == "AddFullCharacter") {
            _onStage.insert(argument(0));
        } else if (name == "RemoveCharacter") {
            _onStage.erase(argument(0));
            // Forgetting the place lets a character who is added again be placed again without
            // counting as placed twice.
            _placed.erase(argument(0));
            if (_speaker == argument(0)) _speaker.reset();
        } else if (name == "SetCharacterStagePosition") {
            if (!_onStage.contains(argument(0)))
                Report(fmt::format("{} is placed before being added", argument(0)));
            if (!_placed.insert(argument(0)).second) Report(fmt::format("{} is placed twice", argument(0)));
        } else if (name == "SetSpeakingCharacter") {
            // The lambda returns by value; binding the result to a const reference keeps it alive
            // until the end of this branch.
            const std::string& speaker = argument(0);
            if (speaker == "None") return _speaker.reset();
            if (!CAPTIONS.contains(speaker) && !_onStage.contains(speaker))
                Report(fmt::format("{} speaks without being on the stage", speaker));
            // Set even after a complaint, so the lines that follow are not reported as well.
            _speaker = speaker;
        }
    }

    void NeedsSprite(const std::string& propID) {
        if (_sprites.contains(propID)) return;
        // A prop that was registered but not yet followed by LoadPendingProps is "used before it
        // is loaded"; one that was never registered is "used before it is registered".
        Report(fmt::format("{} is used before it is {}", propID,
                           _pendingSprites.contains(propID) ? "loaded" : "registered"));
    }

    void NeedsClip(const std::string& propID, const std::string& clip) {
        const auto loaded = _skeletons.find(propID);
        if (loaded == _skeletons.end()) return Report(fmt::format("{} is used before it is loaded", propID));
        if (!clip.empty() && loaded->second && !loaded->second->clips.contains(clip))
            Report(fmt::format("{} has no animation {}", propID, clip));
    }

    void Report(std::string_view problem) const {
        _content.Report(fmt::format("{}:{}: {}: {}", _script.file, _line, _node, problem));
    }

    const Content& _content;
    const std::string& _node;
    const DialogueNode& _script;
    const std::set<std::string>& _characters;
    int _line = 0;
    std::optional<std::string> _speaker;
    std::set<std::string> _pendingSprites, _sprites, _onStage, _placed;
    std::map<std::string, const SkeletonData*> _pendingSkeletons, _skeletons;
};

// The speakers that the cutscene scene has pictures for.
std::set<std::string> CharactersOf(const Content& content) {
    const auto* scene = content.Assets().Find<TextAsset>(CUTSCENE_SCENE);
    // Without the scene no name is known, and each AddCharacter is reported.
    if (!scene) return {};
    std::set<std::string> names;
    // Matches only where name is the first attribute of the element, and captures the text between
    // its quotes. The iterator refers to this object, so it has to stay a named variable that
    // outlives the loop.
    const std::regex character(R"re(<character\s+name="([^"]+)")re");
    for (std::sregex_iterator found(scene->text.begin(), scene->text.end(), character), end; found != end;
         ++found)
        names.insert((*found)[1]);
    return names;
}

}  // namespace

void CheckCutscenes(const Content& content) {
    const auto* dialogue = content.Assets().Find<DialogueProject>("Assets/Dialogue");
    if (!dialogue || !dialogue->nodes.contains("CutsceneNotFound"))
        return content.Report("Dialogue: there is no CutsceneNotFound to stand in for missing cutscenes");
    const std::set<std::string> characters = CharactersOf(content);
    for (const auto& [name, node] : dialogue->nodes) ScriptWalk(content, name, node, characters).Walk();
}

}  // namespace Quillmere::ContentCheck
