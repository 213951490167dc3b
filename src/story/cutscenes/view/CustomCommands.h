/*
 * Turns a cutscene script's commands into changes to the scene; those that can span frames return
 * a Routine. A prop's ID carries it through three stages, with separate maps for pictures and
 * skeletons: registering records a file name as pending, LoadPendingProps turns that into a loaded
 * asset, and adding creates the live object that later commands find by the same ID.
 * CutsceneSceneAssistant drives the class from outside: it calls CleanUp, sets CutsceneName,
 * starts the dialogue and then asks for the skip button.
 */
#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Time.h"
#include "engine/dialogue/DialogueRunner.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "story/cutscenes/view/CharacterData.h"

namespace Quillmere {

// Forward declarations are enough for the pointers and handles below. A source file that uses the
// members of these types has to include their own headers.
class Button;
class Canvas;
class CaptionObject;
class CharacterObject;
class FullCharacterObject;
class Image;
class SpeechBox;
class SpinePropObject;
class Template;
struct SkeletonData;
struct Sprite;

// Compare these with a std::string, which matches the characters. Comparing two of the constants
// with each other would compare addresses instead.
inline constexpr const char* NARRATOR_ID = "Narrator";
inline constexpr const char* CUTSCENEDAILOG_ID = "CutsceneDialog";
inline constexpr const char* NONE_ID = "None";
inline constexpr const char* BACKGROUND_OVERLAY = "Overlay";
inline constexpr const char* BGTRANSISTION_DISSOLVE = "Dissolve";
inline constexpr const char* BGTRANSISTION_FADETTOBLACK = "FadeToBlack";

// The curve for an ease's name as scripts write it; any other name, in any other letter case, is linear.
Ease GetEaseFromStringID(const std::optional<std::string>& easeID);

// Presents a cutscene's lines and carries out its script's commands: the stage and its camera, props,
// skeletal props, speaking characters and the two captions. docs/dialogue.md lists the commands.
//
// The stage is 1024 units wide at every aspect; its camera moves and scales the world holder.
class CustomCommands final : public Component {
public:
    // What is known of a skeletal prop before its file is loaded. An unset skin name is a
    // different state from an empty one.
    struct PendingSpineAssetInfo {
        std::string fileName;
        std::optional<std::string> skinName;
    };
    // The loaded counterpart, in which a pointer replaces the file name. The pointer does not own
    // the skeleton, so copying the record copies no asset. FullCharacterObject::SetAnimation takes
    // its skin as a plain string, so the optional has to be unwrapped before it gets there.
    struct SpineAssetInfo {
        const SkeletonData* skeletonDataAsset = nullptr;
        std::optional<std::string> skinName;
    };

    static constexpr float DEFAULT_FULLSCREEN_BG_WIDTH = 1024;
    // Being a chrono duration, this compares correctly with durations in other units: 400 ms
    // equals 0.4 s.
    static constexpr std::chrono::milliseconds SKIP_CUTSCENE_DOUBLE_TAP_MILISECONDS{400};
    static constexpr float SKIP_BUTTON_FADE_AMOUNT = 0.2f;

    // Set by CutsceneSceneAssistant after CleanUp and read again for its analytics at the end. It
    // holds the ID that was asked for, even when the not-found node plays in its place.
    std::string CutsceneName;
    // Read when the dialogue completes, so a skip has to set it before the completion event is
    // raised; otherwise the cutscene is logged as finished but not as skipped.
    bool SkippedLastCutscene = false;
    bool isWaitingForInput = false;

    // The callback is taken by value so that it can be moved onward. SpeechBox::UpdateText does
    // not call such a callback itself but hands it to the one that runs when typing ends.
    void RunLine(const std::string& text, std::function<void()> onDialogueLineFinished);
    void CustomContinueButtonTapped();
    void SkipCutsceneButtonTapped();
    void DisplaySkipCutsceneButton();
    // Runs before every node start, a frame after the request to play, and also when no node can
    // be found.
    void CleanUp();
    void ResetCamera();
    void WaitForInput(std::function<void()> onComplete);
    void InterruptDialog();
    Routine DoWait(float time);

    // The stage, the camera and the background.
    Routine FadeToBlack(bool isFadingToBlack, bool waitForCompletion);
    // Routines take their strings by value because a coroutine keeps its own copy of such
    // parameters while suspended. A reference would dangle if the caller's string were gone by the
    // time the routine resumed.
    Routine SetBackground(std::string backgroundName, std::optional<std::string> transistionType);
    void SetCameraPos(float xPos, float yPos);
    Routine MoveCamera(float xTarget, float yTarget, float time, std::optional<std::string> easeType,
                       bool waitForCompletion);
    Routine MoveXCamera(float xTarget, float time, std::optional<std::string> easeType,
                        bool waitForCompletion);
    Routine MoveYCamera(float yTarget, float time, std::optional<std::string> easeType,
                        bool waitForCompletion);

    // Characters and full characters.
    void AddCharacter(const std::string& characterName);
    // A full figure's own exit slides for half a second before its node is destroyed, so the
    // object can outlast the command that removes it.
    Routine RemoveCharacter(std::string characterName, bool waitForCompletion);
    // FullCharacterObject compares both words exactly, including letter case. A transition that it
    // does not recognise puts the figure in place at once, with no animation.
    Routine SetCharacterStagePosition(std::string characterName, std::string stagePosition,
                                      std::string transition);
    void SetEmotion(const std::string& characterName, const std::string& emotionID);
    void PlayEmote(const std::string& characterName, const std::string& emoteID);
    void SetSpeakingCharacter(const std::string& targetCharacter);
    void AddFullCharacter(const std::string& characterID);
    // The sprite has to be loaded first, since FullCharacterObject::SetSprite reads its size and
    // cannot take null. Showing a picture hides the figure's skeleton, and SetFullCharacterSpine
    // does the reverse.
    void SetFullCharacterSprite(const std::string& characterID, const std::string& propID);
    void SetFullCharacterSpine(const std::string& characterID, const std::string& spinePropID,
                               const std::string& animationID, bool shouldLoop);
    void SetFullCharacterScale(const std::string& characterID, float scale);
    // FullCharacterObject measures offsets from the figure's original place, not from the last
    // offset: setting (10, 0) twice leaves it 10 units across, not 20.
    void SetFullCharacterOffset(const std::string& characterID, float xOffset, float yOffset);

    // Props.
    void RegisterProp(const std::string& propID, const std::string& spriteFilename);
    void RegisterSpineProp(const std::string& propID, const std::string& spriteFilename,
                           const std::optional<std::string>& skinName);
    // Has to run between registering a prop and adding it, since adding needs the loaded asset and
    // not just its file name.
    Routine LoadPendingProps();
    void AddProp(const std::string& propID);
    void RemoveProp(const std::string& propID);
    void SetPropPos(const std::string& propID, float xPos, float yPos);
    Routine MoveProp(std::string propID, float xTarget, float yTarget, float time,
                     std::optional<std::string> easeType, bool waitForCompletion);
    Routine MoveXProp(std::string propID, float xTarget, float time, std::optional<std::string> easeType,
                      bool waitForCompletion);
    Routine MoveYProp(std::string propID, float yTarget, float time, std::optional<std::string> easeType,
                      bool waitForCompletion);
    void SetPropPivotPoint(const std::string& propID, float xPovit, float yPovit);
    Routine ScaleProp(std::string propID, float scale, float time, std::optional<std::string> easeType,
                      bool waitForCompletion);
    Routine FadeProp(std::string propID, float fade, float time, std::optional<std::string> easeType,
                     bool waitForCompletion);
    // Stores a colour under an ID for ColorProp, so it has to run before the first ColorProp that
    // names it.
    void AddColor(const std::string& colorID, float r, float g, float b, float a);
    Routine ColorProp(std::string propID, std::string colorID, float time,
                      std::optional<std::string> easeType, bool waitForCompletion);

    // Skeletal props.
    void AddSpineProp(const std::string& propID, const std::optional<std::string>& startingAnimationID,
                      bool loop);
    void RemoveSpineProp(const std::string& propID);
    void SetSpinePropPos(const std::string& propID, float xPos, float yPos);
    Routine MoveSpineProp(std::string propID, float xTarget, float yTarget, float time,
                          std::optional<std::string> easeType, bool waitForCompletion);
    Routine MoveXSpineProp(std::string propID, float xTarget, float time, std::optional<std::string> easeType,
                           bool waitForCompletion);
    Routine MoveYSpineProp(std::string propID, float yTarget, float time, std::optional<std::string> easeType,
                           bool waitForCompletion);
    Routine ScaleSpineProp(std::string propID, float scale, float time, std::optional<std::string> easeType,
                           bool waitForCompletion);
    void FlipSpineProp(const std::string& propID, bool flipH, bool flipV);
    Routine FadeSpineProp(std::string propID, float fade, float time, std::optional<std::string> easeType,
                          bool waitForCompletion);
    Routine SetAnimationSpineProp(std::string propID, std::string animationID, bool loop,
                                  bool waitForCompletion);

    Routine TapToContinue();

    // Null when no prop of that ID has been loaded.
    const Sprite* GetSpriteWithID(const std::string& SpriteID) const;
    // The empty record when none has been loaded.
    SpineAssetInfo GetSpineAssetWithID(const std::string& SpineAssetID) const;

    // For tests and tools: what the script has set up so far.
    float ZoomLevel() const { return _defaultZoomLevel; }
    // Dereferences the handle, so call it only once the scene's fields have been read.
    Node& WorldHolder() const { return *_cutsceneWorldHolder; }
    const std::map<std::string, std::string>& PendingSpriteProps() const {
        return _pendingSpritePropDictionary;
    }
    // This is the live map and not a snapshot; copy it to keep its entries past a later change.
    const std::map<std::string, PendingSpineAssetInfo>& PendingSpineProps() const {
        return _pendingSpinePropDictionary;
    }
    // An optional, because any Color is a legitimate value and none could be spared to mean that
    // the ID is unknown.
    std::optional<Color> FindColor(const std::string& colorID) const;
    Image* FindProp(const std::string& propID) const;
    SpinePropObject* FindSpineProp(const std::string& propID) const;
    CharacterObject* FindCharacter(const std::string& name) const;
    FullCharacterObject* FindFullCharacter(const std::string& characterID) const;
    const std::optional<std::string>& Speaker() const { return _targetSpeakingCharacter; }

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void Start() override;

    void RegisterCommands();
    // Returns the shared base, so a line can be shown without knowing which kind of speaker holds
    // the bubble.
    SpeechBox* FindSpeaker(const std::string& name) const;
    // Runs in the present cutscene's lifetime, which a skip or the next node ends.
    TweenHandle PlayOnStage(Tween tween);
    // Takes a tween that is already playing; the flag decides whether the routine lasts until it
    // ends.
    Routine Await(TweenHandle tween, bool waitForCompletion);
    // Serves moves of both axes or just one. An absent value is not the same as 0, which is a
    // valid coordinate: a move to x = 100 alone fills x and leaves target and y unset.
    Routine MoveNode(Node* node, std::optional<glm::vec2> target, std::optional<float> x,
                     std::optional<float> y, float time, std::optional<std::string> easeType,
                     bool waitForCompletion);
    Node* PropNode(const std::string& propID, std::string_view command) const;
    Node* SpinePropNode(const std::string& propID, std::string_view command) const;
    // Has its own copy of the pending map, so a prop registered while a batch is loading changes
    // the member map and not this one.
    void OnSpritesLoaded(std::map<std::string, std::string> pending,
                         const std::vector<std::pair<std::string, const Sprite*>>& batch);
    void OnSkeletonsLoaded(std::map<std::string, PendingSpineAssetInfo> pending,
                           const std::vector<std::pair<std::string, const SkeletonData*>>& batch);

    std::map<std::string, std::string> _pendingSpritePropDictionary;
    std::map<std::string, PendingSpineAssetInfo> _pendingSpinePropDictionary;
    // Look entries up with find: a subscript on an unknown ID would insert a null sprite under it.
    std::map<std::string, const Sprite*> _loadedSpriteProps;
    std::map<std::string, SpineAssetInfo> _loadedSpineProps;
    std::map<std::string, Color> _colorLookup;
    std::vector<CharacterData> _characterDataList;
    Handle<Canvas> _cutsceneCanvas;
    Handle<Node> _cutsceneWorldHolder;
    Handle<Image> _backgroundImage;
    Handle<Node> _characterHolder;
    Handle<Node> _propHolder;
    Handle<Node> _continueButtonGraphic;
    Handle<Image> _fullOverlayImage;
    Handle<CaptionObject> _narratorCaptionObject;
    Handle<CaptionObject> _cutsceneDialogObject;
    Handle<Image> _skipCutsceneButtonImage;
    // Unset means that there is no earlier tap to measure from.
    std::optional<DateTime> _lastScreenTapTimestamp;
    const Template* _characterObjectPrefab = nullptr;
    const Template* _fullCharacterObjectPrefab = nullptr;
    const Template* _spinePropObjectPrefab = nullptr;
    Handle<DialogueRunner> _dialogueRunner;
    // Characters and full characters have separate maps, so the same name can be present in both.
    std::map<std::string, Handle<CharacterObject>> _createdCharacterObjectDic;
    std::map<std::string, Handle<FullCharacterObject>> _createdFullCharacterObjectDic;
    std::map<std::string, Handle<Image>> _createdPropImageDic;
    std::map<std::string, Handle<SpinePropObject>> _createdSpinePropDic;
    std::optional<std::string> _targetSpeakingCharacter;
    float _defaultZoomLevel = 1;
    // There is a single slot, so storing a second action discards the first without calling it.
    std::function<void()> currentOnCompleteAction;
    TweenHandle _skipCutsceneFadeSequence;
    bool _areSpritesLoading = false;
    bool _areSkeletonsLoading = false;
    // Lets a failure outlive the place that caught it and be rethrown later; null means that there
    // is none.
    std::exception_ptr _loadFailure;  // of the batch under way
    // The last member is destroyed first, while the maps and handles above still exist, so add new
    // members above it.
    Lifetime _stage;
};

}  // namespace Quillmere
