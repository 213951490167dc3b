/*
 * Carries out a cutscene script: it sets the background, moves the camera, puts props and
 * characters on the stage, shows their lines and lets the player skip. RegisterCommands ties the
 * script's command names to the methods here, while the dialogue runner hands lines to RunLine.
 * What stands on the stage is kept by ID in dictionaries of handles that the commands look up
 * through Found. A picture or skeleton takes three steps in order: register it, run
 * LoadPendingProps, then add it. Tweens from PlayOnStage and the load callbacks hang on _stage, so
 * renewing it ends them. A tap on the continue button runs whatever currentOnCompleteAction holds
 * at that moment.
 */
#include "story/cutscenes/view/CustomCommands.h"

#include <unordered_map>

#include "engine/Engine.h"
#include "engine/animation/SkeletonData.h"
#include "engine/platform/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AssetStore.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "story/cutscenes/view/CharacterObject.h"
#include "story/cutscenes/view/FullCharacterObject.h"
#include "story/cutscenes/view/SpinePropObject.h"

namespace Quillmere {
namespace {

constexpr Color BLACK{0, 0, 0, 1};
// Lets a tenth of what lies behind the backdrop show through.
constexpr float OVERLAY_BACKDROP_ALPHA = 0.9f;
// Large enough to fill the screen at every aspect while the camera stands still.
constexpr glm::vec2 OVERLAY_BACKDROP_SIZE{1024, 768};

// No "InExpo": scripts that ask for it get the linear curve.
const std::unordered_map<std::string, Ease> EASES = {
    {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},           {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},           {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},         {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},       {"OutQuart", Ease::OutQuart},         {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},         {"InOutQuint", Ease::InOutQuint},
    {"OutExpo", Ease::OutExpo},       {"InOutExpo", Ease::InOutExpo},       {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},       {"InOutCirc", Ease::InOutCirc},       {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic}, {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},       {"InOutBack", Ease::InOutBack},       {"InBounce", Ease::InBounce},
    {"OutBounce", Ease::OutBounce},   {"InOutBounce", Ease::InOutBounce},
};

std::string GetPropPath(const std::string& fileName) {
    return Sprite::AddressOf(fileName);
}

std::string GetSpinePropPath(const std::string& fileName) {
    return "Assets/Animations/" + fileName;
}

// Adds an entry and throws on a key that is taken, so an ID is not silently replaced. The value
// that is there already stays as it was, because try_emplace changes nothing when the key exists.
// The last argument is just the noun for the message.
template <class Map>
void AddNew(Map& map, const std::string& key, typename Map::mapped_type value, std::string_view what) {
    if (!map.try_emplace(key, std::move(value)).second)
        throw InvalidOperationError("There is a {} with the ID {} already.", what, key);
}

// Looks up a handle and gives its raw pointer. Null has two causes that callers need not tell
// apart: the key is unknown, or the handle no longer holds an object. The return type is taken
// from the handle's Get, so one template serves images, skeletal props and both kinds of
// character.
template <class Map>
auto Found(const Map& map, const std::string& key) -> decltype(map.begin()->second.Get()) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : entry->second.Get();
}

}  // namespace

// A missing name and an unknown one both give the linear curve, with nothing logged. "OutQuad"
// gives Ease::OutQuad, whereas "InExpo" or a misspelt "outquad" gives Ease::Linear, as the lookup
// minds case.
Ease GetEaseFromStringID(const std::optional<std::string>& easeID) {
    if (!easeID) return Ease::Linear;
    const auto found = EASES.find(*easeID);
    return found == EASES.end() ? Ease::Linear : found->second;
}

// Has to run before OnCreate, which uses the runner and the stage's nodes straight away without
// testing them for null.
void CustomCommands::ReadFields(Fields& fields) {
    fields.Require("cutsceneCanvas", _cutsceneCanvas);
    fields.Require("cutsceneWorldHolder", _cutsceneWorldHolder);
    fields.Require("backgroundImage", _backgroundImage);
    fields.Require("characterHolder", _characterHolder);
    fields.Require("propHolder", _propHolder);
    fields.Require("continueButtonGraphic", _continueButtonGraphic);
    fields.Require("fullOverlayImage", _fullOverlayImage);
    fields.Require("narratorCaptionObject", _narratorCaptionObject);
    fields.Require("cutsceneDialogObject", _cutsceneDialogObject);
    fields.Require("skipCutsceneButtonImage", _skipCutsceneButtonImage);
    fields.Require("characterObjectPrefab", _characterObjectPrefab);
    fields.Require("fullCharacterObjectPrefab", _fullCharacterObjectPrefab);
    fields.Require("spinePropObjectPrefab", _spinePropObjectPrefab);
    fields.Require("dialogueRunner", _dialogueRunner);
    // These two names are how the buttons reach the methods, so a rename here has to be matched
    // where the names are used.
    fields.Offer("CustomContinueButtonTapped", this, &CustomCommands::CustomContinueButtonTapped);
    fields.Offer("SkipCutsceneButtonTapped", this, &CustomCommands::SkipCutsceneButtonTapped);

    // Each character record carries its own emotion records. The references into the lists are
    // used just until the next entry is added to the same list, since growing a list may move its
    // elements.
    for (Fields* character : fields.Records("character")) {
        CharacterData& data = _characterDataList.emplace_back();
        character->Require("name", data.Name);
        for (Fields* emotion : character->Records("emotion")) {
            SpriteData& sprite = data.EmotionSprites.emplace_back();
            emotion->Require("name", sprite.Name);
            emotion->Require("sprite", sprite.Sprite);
        }
    }
}

// Commands and the view are in place before CleanUp puts the stage into its empty starting state,
// the same one that a skipped cutscene returns to.
void CustomCommands::OnCreate() {
    RegisterCommands();
    _dialogueRunner->SetView(Bind(
        [this](const std::string& text, std::function<void()> goOn) { RunLine(text, std::move(goOn)); }));
    CleanUp();
}

// CleanUp has reset the camera once already in OnCreate. This works out the zoom again from the
// width that the canvas has by now.
void CustomCommands::Start() {
    ResetCamera();
}

// The values after a method are defaults for its last parameters, in order, and must have those
// parameters' types. ScaleProp's 0.0f, linear and false stand for time, easeType and
// waitForCompletion, so a script that gives just an ID and a scale gets an immediate change.
// MoveCamera has a default for the waiting alone, so its time and ease must come from the script.
void CustomCommands::RegisterCommands() {
    DialogueRunner& runner = *_dialogueRunner;
    using Self = CustomCommands;
    // Typed as optional strings because the methods take optionals: none leaves the argument out,
    // while linear is a name that goes through GetEaseFromStringID like one from the script.
    const std::optional<std::string> none;
    const std::optional<std::string> linear = "Linear";

    // Fading and removing a character hold the script up unless told otherwise. The moves, by
    // contrast, let it run on by default, so several can play at once.
    runner.AddCommand("FadeToBlack", this, &Self::FadeToBlack, true);
    runner.AddCommand("SetBackground", this, &Self::SetBackground, none);
    runner.AddCommand("SetCameraPos", this, &Self::SetCameraPos);
    runner.AddCommand("MoveCamera", this, &Self::MoveCamera, false);
    runner.AddCommand("MoveXCamera", this, &Self::MoveXCamera, false);
    runner.AddCommand("MoveYCamera", this, &Self::MoveYCamera, false);
    runner.AddCommand("AddCharacter", this, &Self::AddCharacter);
    runner.AddCommand("RemoveCharacter", this, &Self::RemoveCharacter, true);
    runner.AddCommand("SetCharacterStagePosition", this, &Self::SetCharacterStagePosition,
                      std::string(STAGETRANSITION_MOVE));
    runner.AddCommand("SetEmotion", this, &Self::SetEmotion);
    runner.AddCommand("PlayEmote", this, &Self::PlayEmote);
    runner.AddCommand("SetSpeakingCharacter", this, &Self::SetSpeakingCharacter);
    runner.AddCommand("AddFullCharacter", this, &Self::AddFullCharacter);
    runner.AddCommand("SetFullCharacterSprite", this, &Self::SetFullCharacterSprite);
    runner.AddCommand("SetFullCharacterSpine", this, &Self::SetFullCharacterSpine, false);
    runner.AddCommand("SetFullCharacterScale", this, &Self::SetFullCharacterScale);
    runner.AddCommand("SetFullCharacterOffset", this, &Self::SetFullCharacterOffset);
    runner.AddCommand("AddProp", this, &Self::AddProp);
    runner.AddCommand("RemoveProp", this, &Self::RemoveProp);
    runner.AddCommand("SetPropPos", this, &Self::SetPropPos);
    runner.AddCommand("MoveProp", this, &Self::MoveProp, linear, false);
    runner.AddCommand("MoveXProp", this, &Self::MoveXProp, linear, false);
    runner.AddCommand("MoveYProp", this, &Self::MoveYProp, linear, false);
    runner.AddCommand("SetPropPivotPoint", this, &Self::SetPropPivotPoint);
    runner.AddCommand("ScaleProp", this, &Self::ScaleProp, 0.0f, linear, false);
    runner.AddCommand("FadeProp", this, &Self::FadeProp, linear, false);
    runner.AddCommand("ColorProp", this, &Self::ColorProp, linear, false);
    runner.AddCommand("AddSpineProp", this, &Self::AddSpineProp, none, false);
    runner.AddCommand("RemoveSpineProp", this, &Self::RemoveSpineProp);
    runner.AddCommand("SetSpinePropPos", this, &Self::SetSpinePropPos);
    runner.AddCommand("MoveSpineProp", this, &Self::MoveSpineProp, false);
    runner.AddCommand("MoveXSpineProp", this, &Self::MoveXSpineProp, false);
    runner.AddCommand("MoveYSpineProp", this, &Self::MoveYSpineProp, false);
    runner.AddCommand("ScaleSpineProp", this, &Self::ScaleSpineProp, false);
    runner.AddCommand("FlipSpineProp", this, &Self::FlipSpineProp);
    runner.AddCommand("FadeSpineProp", this, &Self::FadeSpineProp, false);
    runner.AddCommand("SetAnimationSpineProp", this, &Self::SetAnimationSpineProp, false);
    runner.AddCommand("RegisterProp", this, &Self::RegisterProp);
    runner.AddCommand("RegisterSpineProp", this, &Self::RegisterSpineProp, none);
    runner.AddCommand("LoadPendingProps", this, &Self::LoadPendingProps);
    runner.AddCommand("AddColor", this, &Self::AddColor);
    runner.AddCommand("TapToContinue", this, &Self::TapToContinue);
    // Reads CutsceneName when the script asks, so a name set after registration is still the one
    // returned.
    runner.AddFunction("GetCutsceneName", [this] { return CutsceneName; });
}

// Lines

void CustomCommands::RunLine(const std::string& text, std::function<void()> onDialogueLineFinished) {
    // While the text is being written out, a tap cuts it short. Once the box calls back through
    // WaitForInput, that action is replaced by the one that goes on to the next line.
    currentOnCompleteAction = [this] { InterruptDialog(); };
    if (!_targetSpeakingCharacter)
        throw InvalidOperationError(
            "RunLine: A speaking character must be set to display a line of text "
            "(currently null) ");
    SpeechBox* box = FindSpeaker(*_targetSpeakingCharacter);
    if (!box) {
        // Passed over, so that the script goes on.
        GetLog().Error("RunLine: character name not found {}", *_targetSpeakingCharacter);
        // Without this a tap would still call InterruptDialog for a speaker who is not there.
        currentOnCompleteAction = {};
        return onDialogueLineFinished();
    }
    // The box gets two callbacks: how to wait for a tap, and what to do once the line is over. It
    // passes the continuation for the tap to the first one, which stores it for
    // CustomContinueButtonTapped.
    box->UpdateText(text, Bind([this](std::function<void()> finished) { WaitForInput(std::move(finished)); }),
                    std::move(onDialogueLineFinished));
}

// Turns a name into the box that shows its lines. The two reserved IDs come first, so a character
// with one of those names could not be reached. After them a portrait is preferred to a full
// character with the same name. Null means that nobody of that name is on the stage.
SpeechBox* CustomCommands::FindSpeaker(const std::string& name) const {
    if (name == NARRATOR_ID) return _narratorCaptionObject.Get();
    if (name == CUTSCENEDAILOG_ID) return _cutsceneDialogObject.Get();
    if (CharacterObject* character = Found(_createdCharacterObjectDic, name)) return character;
    return Found(_createdFullCharacterObjectDic, name);
}

// Replaces whatever a tap would have done until now; there is one pending action at a time, not a
// queue. The button graphic shows just while this kind of wait lasts, as the tap hides it again.
void CustomCommands::WaitForInput(std::function<void()> onComplete) {
    _continueButtonGraphic->SetActive(true);
    currentOnCompleteAction = std::move(onComplete);
}

void CustomCommands::InterruptDialog() {
    // The speaker is looked up afresh at the tap rather than kept from RunLine, because a command
    // may have removed the character in the meantime.
    SpeechBox* box = _targetSpeakingCharacter ? FindSpeaker(*_targetSpeakingCharacter) : nullptr;
    if (!box)
        return GetLog().Error("UpdateText: character name not found {}",
                              _targetSpeakingCharacter.value_or(""));
    box->InterruptText();
}

// A tap has two effects that are decided separately: it runs the pending action if there is one,
// and it may bring up the skip button. The button comes up on a second quick tap, or on a single
// tap while nothing is waiting for one.
void CustomCommands::CustomContinueButtonTapped() {
    const DateTime now = GetEngine().GetPlatform().clock.UtcNow();
    if (currentOnCompleteAction) {
        // Hidden before the action runs, since the action may lead to another WaitForInput that
        // shows the graphic again.
        _continueButtonGraphic->SetActive(false);
        // The member is emptied before the call. The action may start the next line, which stores
        // a new action here; clearing it afterwards would wipe that out and leave the next tap
        // with nothing to do.
        std::exchange(currentOnCompleteAction, {})();
        // The first tap has no earlier time to compare with and so cannot count as a double tap.
        if (_lastScreenTapTimestamp && now - *_lastScreenTapTimestamp < SKIP_CUTSCENE_DOUBLE_TAP_MILISECONDS)
            DisplaySkipCutsceneButton();
    } else {
        DisplaySkipCutsceneButton();
    }
    // Stored after the comparison, which needs the time of the tap before this one. Three quick
    // taps thus make two double taps.
    _lastScreenTapTimestamp = now;
}

// Holds the script until the player taps, without a line being shown. The tap just lowers the
// flag, and the loop looks at it every 0.05 seconds, so the script goes on up to about that long
// after the tap.
Routine CustomCommands::TapToContinue() {
    // Raised before the action is stored, so that a tap finds the flag set and can lower it.
    isWaitingForInput = true;
    WaitForInput([this] { isWaitingForInput = false; });
    while (isWaitingForInput) co_await Seconds(0.05f);
}

Routine CustomCommands::DoWait(float time) {
    co_await Seconds(time);
}

// Skipping and cleaning up

void CustomCommands::DisplaySkipCutsceneButton() {
    // Ends an earlier run first; otherwise two sequences would pull the same image's alpha in
    // different directions when the player taps repeatedly.
    _skipCutsceneFadeSequence.Kill();
    Image& image = *_skipCutsceneButtonImage;
    // Takes 0.25 seconds to appear, stays for 1.3 and dims for 1, so 2.55 in all. It goes through
    // Play rather than PlayOnStage, which is why CleanUp kills it by its own handle. It ends at
    // SKIP_BUTTON_FADE_AMOUNT, the alpha that CleanUp sets too.
    _skipCutsceneFadeSequence = Play(Sequence()
                                         .Append(FadeTo(image, 1, 0.25f, Ease::InSine))
                                         .Interval(1.3f)
                                         .Append(FadeTo(image, SKIP_BUTTON_FADE_AMOUNT, 1, Ease::OutSine)));
}

void CustomCommands::SkipCutsceneButtonTapped() {
    // Listeners to OnDialogueComplete have to read this during the event: CleanUp, called at the
    // end of this method, sets it back to false.
    SkippedLastCutscene = true;
    // Ends the commands' routines and tweens, the typing and the loads under way.
    _stage.Renew();
    _dialogueRunner->Stop();
    _dialogueRunner->OnDialogueComplete.Raise();
    _dialogueRunner->Stop();
    CleanUp();
}

// Brings the stage back to its empty state, both at creation and after a skip. It can run on a
// stage that is empty already. State added to this class that belongs to one cutscene needs
// resetting here as well.
void CustomCommands::CleanUp() {
    // Comes first, so that no routine, tween or load callback of the old cutscene touches what is
    // taken down below.
    _stage.Renew();
    _fullOverlayImage->GetNode().SetActive(false);
    _backgroundImage->GetNode().SetActive(false);
    _continueButtonGraphic->SetActive(false);
    currentOnCompleteAction = {};
    isWaitingForInput = false;
    _targetSpeakingCharacter.reset();

    // The handles are dropped before the nodes are destroyed, so that from here on no lookup by
    // name leads to something that is going away.
    _createdCharacterObjectDic.clear();
    _createdFullCharacterObjectDic.clear();
    _createdPropImageDic.clear();
    _createdSpinePropDic.clear();
    // The narrator's caption and the dialog box are fixed parts of the scene, not instances made
    // by a command, so they are hidden rather than destroyed.
    _narratorCaptionObject->HideSpeechBubble(true);
    _cutsceneDialogObject->HideSpeechBubble(true);
    _characterHolder->DestroyAllChildren();
    // Pictures, skeletal props and full characters share this holder, so this removes all three.
    // The portraits have a holder of their own, emptied just above.
    for (Node* prop : _propHolder->Children()) prop->Destroy();
    // Copies left by background transitions.
    for (Node* copy : _backgroundImage->GetNode().Parent()->Children()) {
        // Spares two nodes by name and destroys their other siblings. A further permanent node put
        // beside the background would have to be exempted here, or the first CleanUp would remove
        // it.
        if (copy != &_backgroundImage->GetNode() && copy != _propHolder.Get()) copy->Destroy();
    }
    ResetCamera();

    _colorLookup.clear();
    _pendingSpritePropDictionary.clear();
    _pendingSpinePropDictionary.clear();
    _loadedSpriteProps.clear();
    // The callbacks that would lower these flags went with the old stage, so they are lowered by
    // hand.
    _areSpritesLoading = _areSkeletonsLoading = false;
    // A failure of the old cutscene's loading must not be thrown into the next one's
    // LoadPendingProps.
    _loadFailure = {};

    _skipCutsceneFadeSequence.Kill();
    _skipCutsceneButtonImage->SetAlpha(SKIP_BUTTON_FADE_AMOUNT);
    SkippedLastCutscene = false;
}

// Ties the tween to _stage, so that renewing the stage ends it. Tweens that change something on
// the stage should go through here, or they could outlast the objects they change.
TweenHandle CustomCommands::PlayOnStage(Tween tween) {
    return GetEngine().Tweens().Play(_stage, std::move(tween));
}

// The tween is playing by the time it gets here; the flag decides just whether the script stands
// still until it ends. Without waiting, this routine finishes at once and the tween runs on.
Routine CustomCommands::Await(TweenHandle tween, bool waitForCompletion) {
    if (waitForCompletion) co_await tween;
}

// The stage, the camera and the background

void CustomCommands::ResetCamera() {
    // Scales the world so that a background of the default width fills the canvas from side to
    // side. On a canvas half as wide as DEFAULT_FULLSCREEN_BG_WIDTH the zoom is 0.5. The camera
    // methods multiply by this value, so it must be worked out before they are used.
    _defaultZoomLevel = _cutsceneCanvas->GetNode().Size().x / DEFAULT_FULLSCREEN_BG_WIDTH;
    _cutsceneWorldHolder->SetScale(_defaultZoomLevel);
    _cutsceneWorldHolder->SetLocalPosition({0, 0});
}

void CustomCommands::SetCameraPos(float xPos, float yPos) {
    // There is no camera object: the world is shifted the opposite way instead. With a zoom of
    // 0.5, a camera position of (100, 40) puts the world holder at (-50, -20), because the
    // holder's position is in canvas units while the script speaks in unscaled world units.
    _cutsceneWorldHolder->SetLocalPosition(-glm::vec2(xPos, yPos) * _defaultZoomLevel);
}

// Same sign change and zoom as in SetCameraPos, so a move ends exactly where setting the same
// position would have put it.
Routine CustomCommands::MoveCamera(float xTarget, float yTarget, float time,
                                   std::optional<std::string> easeType, bool waitForCompletion) {
    const glm::vec2 target = -glm::vec2(xTarget, yTarget) * _defaultZoomLevel;
    return MoveNode(_cutsceneWorldHolder.Get(), target, {}, {}, time, std::move(easeType), waitForCompletion);
}

Routine CustomCommands::MoveXCamera(float xTarget, float time, std::optional<std::string> easeType,
                                    bool waitForCompletion) {
    // Passes a target for one axis and leaves the other empty, so that an x move and a y move with
    // different times or curves can run side by side.
    return MoveNode(_cutsceneWorldHolder.Get(), {}, -xTarget * _defaultZoomLevel, {}, time,
                    std::move(easeType), waitForCompletion);
}

Routine CustomCommands::MoveYCamera(float yTarget, float time, std::optional<std::string> easeType,
                                    bool waitForCompletion) {
    return MoveNode(_cutsceneWorldHolder.Get(), {}, {}, -yTarget * _defaultZoomLevel, time,
                    std::move(easeType), waitForCompletion);
}

// Shared by the camera, the props and the skeletal props. The caller gives exactly one of target,
// x and y: target wins over x, and with both of those empty y is read without a check. Strings
// come by value because a routine may outlive the call that started it, and a reference would then
// dangle.
Routine CustomCommands::MoveNode(Node* node, std::optional<glm::vec2> target, std::optional<float> x,
                                 std::optional<float> y, float time, std::optional<std::string> easeType,
                                 bool waitForCompletion) {
    // The lookups return null for an unknown ID after logging it, so such a move ends here and the
    // script goes on.
    if (!node) co_return;
    const Ease ease = GetEaseFromStringID(easeType);
    const TweenHandle tween = PlayOnStage(target ? LocalMoveTo(*node, *target, time, ease)
                                          : x    ? LocalMoveXTo(*node, *x, time, ease)
                                                 : LocalMoveYTo(*node, *y, time, ease));
    co_await Await(tween, waitForCompletion);
}

Routine CustomCommands::FadeToBlack(bool isFadingToBlack, bool waitForCompletion) {
    Image& overlay = *_fullOverlayImage;
    // The starting alpha is set before the overlay is shown, so it does not flash up with what the
    // last fade left. Fading to black runs from 0 to 1, fading back from 1 to 0, in one second
    // either way and whatever the overlay's alpha was.
    overlay.SetColor(BLACK.WithAlpha(isFadingToBlack ? 0.0f : 1.0f));
    overlay.GetNode().SetActive(true);
    co_await Await(PlayOnStage(FadeTo(overlay, isFadingToBlack ? 1.0f : 0.0f, 1, Ease::InSine)),
                   waitForCompletion);
}

// Changes the background at once, then plays the transition with a copy of the old one laid over
// it. Without a transition no copy is made and the routine ends without waiting. With one, the
// script is held until the transition is over.
Routine CustomCommands::SetBackground(std::string backgroundName,
                                      std::optional<std::string> transistionType) {
    Image& background = *_backgroundImage;
    background.GetNode().SetActive(true);
    // Sets the zoom back to the default but leaves the world's position, so a camera that has been
    // moved stays where it is.
    _cutsceneWorldHolder->SetScale(_defaultZoomLevel);

    Image* copy = nullptr;
    if (transistionType) {
        // The copy has to lie over the real background, since the dissolve works by fading the
        // copy away from the new picture beneath it. It takes over the old size, sprite and colour
        // before those are changed below.
        Node& copyNode = background.GetNode().Parent()->CreateChild("BackgroundCopy");
        copyNode.SetSiblingIndex(1);
        copyNode.SetSize(background.GetNode().Size());
        copyNode.SetTouchable(false);
        copy = &copyNode.Add<Image>();
        // The backdrop of a plain colour goes as a picture would.
        if (background.IsPlain()) {
            copy->SetPlain();
        } else {
            copy->SetSprite(background.GetSprite());
        }
        copy->SetColor(background.GetColor());
    }
    // Clears the tint and the picture of the last background; a black from the overlay backdrop
    // would otherwise darken the next picture.
    background.SetColor({});
    background.SetSprite(nullptr);

    // The overlay is a reserved name that needs no loading. It is checked before the sprites, so a
    // prop registered under that name would not be shown as a background.
    if (backgroundName == BACKGROUND_OVERLAY) {
        background.SetPlain();
        background.SetColor(BLACK.WithAlpha(OVERLAY_BACKDROP_ALPHA));
        background.GetNode().SetSize(OVERLAY_BACKDROP_SIZE);
    } else if (const Sprite* sprite = GetSpriteWithID(backgroundName)) {
        background.SetSprite(sprite);
        // The node takes the picture's own size; fitting it to the canvas is left to the world
        // holder's scale.
        background.GetNode().SetSize(sprite->size);
    } else {
        GetLog().Error("Can't find sprite or Background type named {}! Have you called <<LoadPendingProps>>?",
                       backgroundName);
        background.SetPlain();  // white, as an image stands without its picture
        // The routine ends here without a transition, so the copy has to be removed now or the old
        // background would stay on top.
        if (copy) copy->GetNode().Destroy();
        co_return;
    }

    // Past this line the copy exists, as it was made under this same condition.
    if (!transistionType) co_return;
    // The copy may go with the stage while this waits.
    const Handle<Node> copyNode(&copy->GetNode());
    if (*transistionType == BGTRANSISTION_DISSOLVE) {
        co_await PlayOnStage(FadeTo(*copy, 0, 1, Ease::InOutSine));
    } else if (*transistionType == BGTRANSISTION_FADETTOBLACK) {
        // The new background is blackened while the copy still hides it. The copy turns black in
        // one second, is removed without a visible change, and the background takes another second
        // to return to the default colour: two seconds together.
        background.SetColor(BLACK);
        co_await PlayOnStage(ColorTo(*copy, BLACK, 1, Ease::InSine));
        if (copyNode) copyNode->Destroy();
        co_await PlayOnStage(ColorTo(background, Color(), 1, Ease::OutSine));
    } else {
        GetLog().Error("SetBackground: background transition doesn't exist? {}", *transistionType);
    }
    // Also reached with an unknown transition name, where the copy goes at once and the new
    // background simply appears. In the fade to black the handle is empty by now, so nothing is
    // destroyed twice.
    if (copyNode) copyNode->Destroy();
}

// Props

void CustomCommands::RegisterProp(const std::string& propID, const std::string& spriteFilename) {
    AddNew(_pendingSpritePropDictionary, propID, GetPropPath(spriteFilename), "pending prop");
}

// The skin name is kept with the path and travels on to the loaded entry, since it is first needed
// when the skeleton is put on the stage.
void CustomCommands::RegisterSpineProp(const std::string& propID, const std::string& spriteFilename,
                                       const std::optional<std::string>& skinName) {
    AddNew(_pendingSpinePropDictionary, propID, {GetSpinePropPath(spriteFilename), skinName},
           "pending skeletal prop");
}

// Loads what has been registered since the last time, pictures and skeletons side by side, and
// holds the script until both batches are in. With nothing registered it returns at once. Commands
// that show these assets have to come after it.
Routine CustomCommands::LoadPendingProps() {
    if (_pendingSpritePropDictionary.empty() && _pendingSpinePropDictionary.empty()) co_return;
    AssetStore& assets = GetEngine().Assets();

    // Raised before the load is started, so that the callback's lowering of the flag comes last,
    // however soon it is called.
    _areSpritesLoading = !_pendingSpritePropDictionary.empty();
    if (_areSpritesLoading) {
        std::vector<std::string> addresses;
        for (const auto& [propID, address] : _pendingSpritePropDictionary) addresses.push_back(address);
        // The callback carries its own copy of the pending entries. An ID registered while the
        // files are loading is thus not part of this batch and stays pending for the next call.
        assets.LoadBatchAsync<Sprite>(
            std::move(addresses),
            _stage.Bind([this, pending = _pendingSpritePropDictionary](
                            const AssetStore::Batch<Sprite>& batch) { OnSpritesLoaded(pending, batch); }));
    }
    _areSkeletonsLoading = !_pendingSpinePropDictionary.empty();
    if (_areSkeletonsLoading) {
        std::vector<std::string> addresses;
        for (const auto& [propID, info] : _pendingSpinePropDictionary) addresses.push_back(info.fileName);
        assets.LoadBatchAsync<SkeletonData>(std::move(addresses),
                                            _stage.Bind([this, pending = _pendingSpinePropDictionary](
                                                            const AssetStore::Batch<SkeletonData>& batch) {
                                                OnSkeletonsLoaded(pending, batch);
                                            }));
    }
    while (_areSpritesLoading || _areSkeletonsLoading) co_await NextFrame();
    // Reported here rather than from the loader's callback, so that the script's step names it.
    if (_loadFailure) std::rethrow_exception(std::exchange(_loadFailure, {}));
}

namespace {

// A file that the loader does not know fails the load: the script cannot show what it asks for.
template <class Asset, class Pending, class Add>
void TakeLoaded(const Pending& pending, const AssetStore::Batch<Asset>& batch, const Add& add) {
    for (const auto& [propID, info] : pending) {
        // Sprites are pending as a plain path, skeletons as a record holding one. The lambda
        // returns a reference into the map, so no path is copied; if constexpr is needed because a
        // string has no fileName to compile against.
        const std::string& address = [&]() -> const std::string& {
            if constexpr (std::is_same_v<typename Pending::mapped_type, std::string>) {
                return info;
            } else {
                return info.fileName;
            }
        }();
        const auto loaded = std::ranges::find_if(
            batch, [&](const auto& entry) { return EqualsIgnoreCase(entry.first, address); });
        if (loaded == batch.end())
            throw ArgumentError(
                "Cutscene Manager something went wrong when loading an asset with the propname {} and "
                "filename {} ",
                propID, address);
        add(propID, info, loaded->second);
    }
}

}  // namespace

void CustomCommands::OnSpritesLoaded(std::map<std::string, std::string> pending,
                                     const AssetStore::Batch<Sprite>& batch) {
    // Nothing may escape from here, as the caller is the loader and not the script. The exception
    // is put aside, and LoadPendingProps throws it once both batches have finished.
    try {
        TakeLoaded(pending, batch,
                   [this](const std::string& propID, const std::string&, const Sprite* sprite) {
                       // Registering an ID that was loaded earlier in the cutscene passes
                       // RegisterProp, which checks just the pending ones, and fails here instead.
                       AddNew(_loadedSpriteProps, propID, sprite, "loaded prop");
                   });
    } catch (...) {
        // When pictures and skeletons both fail, the first failure is the one reported.
        if (!_loadFailure) _loadFailure = std::current_exception();
    }
    // Done after a failure too; a bad entry would otherwise stay pending and fail every later load
    // as well.
    for (const auto& [propID, address] : pending) _pendingSpritePropDictionary.erase(propID);
    // Reached on success and failure alike, since LoadPendingProps waits until this is lowered.
    _areSpritesLoading = false;
}

// The counterpart for skeletons, with the same handling of failures; the loaded entry pairs the
// data with the skin named at registration.
void CustomCommands::OnSkeletonsLoaded(std::map<std::string, PendingSpineAssetInfo> pending,
                                       const AssetStore::Batch<SkeletonData>& batch) {
    try {
        TakeLoaded(
            pending, batch,
            [this](const std::string& propID, const PendingSpineAssetInfo& info, const SkeletonData* data) {
                AddNew(_loadedSpineProps, propID, {data, info.skinName}, "loaded skeletal prop");
            });
    } catch (...) {
        if (!_loadFailure) _loadFailure = std::current_exception();
    }
    for (const auto& [propID, info] : pending) _pendingSpinePropDictionary.erase(propID);
    _areSkeletonsLoading = false;
}

const Sprite* CustomCommands::GetSpriteWithID(const std::string& SpriteID) const {
    const auto found = _loadedSpriteProps.find(SpriteID);
    return found == _loadedSpriteProps.end() ? nullptr : found->second;
}

// An unknown ID gives an empty record rather than an error, so callers test skeletonDataAsset
// before using it.
CustomCommands::SpineAssetInfo CustomCommands::GetSpineAssetWithID(const std::string& SpineAssetID) const {
    const auto found = _loadedSpineProps.find(SpineAssetID);
    return found == _loadedSpineProps.end() ? SpineAssetInfo() : found->second;
}

// Puts a loaded picture on the stage under its own ID, so one ID can stand there once at a time.
// Unlike the commands that change a prop, which log an unknown ID and go on, this throws and
// leaves the stage untouched.
void CustomCommands::AddProp(const std::string& propID) {
    GetLog().Info("AddProp {}", propID);
    const Sprite* sprite = GetSpriteWithID(propID);
    if (!sprite)
        throw InvalidOperationError(
            "Asset {} could not be loaded. Have you called RegisterProp, and have you made it addressable? ",
            propID);
    if (_createdPropImageDic.contains(propID))
        throw InvalidOperationError("There is a prop with the ID {} on the stage already.", propID);
    Node& node = _propHolder->CreateChild(propID);
    node.SetSize(sprite->size);
    node.SetTouchable(false);
    Image& image = node.Add<Image>();
    image.SetSprite(sprite);
    image.SetBlocks(false);
    _createdPropImageDic.emplace(propID, Handle(&image));
}

// Finds the node of a picture and logs a miss under the command's name, so callers need not log it
// again. Null also covers a prop whose node is gone although its entry is still there.
Node* CustomCommands::PropNode(const std::string& propID, std::string_view command) const {
    Image* prop = Found(_createdPropImageDic, propID);
    if (!prop) GetLog().Error("{}: Can't find propID {}!", command, propID);
    return prop ? &prop->GetNode() : nullptr;
}

Node* CustomCommands::SpinePropNode(const std::string& propID, std::string_view command) const {
    SpinePropObject* prop = Found(_createdSpinePropDic, propID);
    if (!prop) GetLog().Error("{}: Can't find propID {}!", command, propID);
    return prop ? &prop->GetNode() : nullptr;
}

void CustomCommands::RemoveProp(const std::string& propID) {
    if (Node* node = PropNode(propID, "RemoveProp")) {
        node->Destroy();
        // Frees the ID on the stage. The loaded sprite is kept, so AddProp can show the same
        // picture again without another load.
        _createdPropImageDic.erase(propID);
    }
}

void CustomCommands::SetPropPos(const std::string& propID, float xPos, float yPos) {
    if (Node* node = PropNode(propID, "SetPropPos")) node->SetLocalPosition({xPos, yPos});
}

Routine CustomCommands::MoveProp(std::string propID, float xTarget, float yTarget, float time,
                                 std::optional<std::string> easeType, bool waitForCompletion) {
    return MoveNode(PropNode(propID, "MoveProp"), glm::vec2(xTarget, yTarget), {}, {}, time,
                    std::move(easeType), waitForCompletion);
}

Routine CustomCommands::MoveXProp(std::string propID, float xTarget, float time,
                                  std::optional<std::string> easeType, bool waitForCompletion) {
    return MoveNode(PropNode(propID, "MoveXProp"), {}, xTarget, {}, time, std::move(easeType),
                    waitForCompletion);
}

Routine CustomCommands::MoveYProp(std::string propID, float yTarget, float time,
                                  std::optional<std::string> easeType, bool waitForCompletion) {
    return MoveNode(PropNode(propID, "MoveYProp"), {}, {}, yTarget, time, std::move(easeType),
                    waitForCompletion);
}

void CustomCommands::SetPropPivotPoint(const std::string& propID, float xPovit, float yPovit) {
    if (Node* node = PropNode(propID, "SetPropPivotPoint")) node->SetPivot({xPovit, yPovit});
}

Routine CustomCommands::ScaleProp(std::string propID, float scale, float time,
                                  std::optional<std::string> easeType, bool waitForCompletion) {
    Node* node = PropNode(propID, "ScaleProp");
    if (!node) co_return;
    // A time of zero, which is also the default, sets the scale directly and makes no tween, so
    // the script goes on at once even if it asked to wait.
    if (time <= 0) co_return node->SetScale(scale);
    co_await Await(PlayOnStage(ScaleTo(*node, scale, time, GetEaseFromStringID(easeType))),
                   waitForCompletion);
}

Routine CustomCommands::FadeProp(std::string propID, float fade, float time,
                                 std::optional<std::string> easeType, bool waitForCompletion) {
    // Called for its check and its log message. As nothing is awaited in between, the second
    // lookup finds the same image and can be dereferenced.
    if (!PropNode(propID, "FadeProp")) co_return;
    Image& image = *Found(_createdPropImageDic, propID);
    co_await Await(PlayOnStage(FadeTo(image, fade, time, GetEaseFromStringID(easeType))), waitForCompletion);
}

void CustomCommands::AddColor(const std::string& colorID, float r, float g, float b, float a) {
    if (_colorLookup.contains(colorID))
        GetLog().Info("AddColor: Color {} already exists in lookup dictionary. Replacing with new value",
                      colorID);
    // The script gives channels from 0 to 255, alpha included, and they are stored from 0 to 1:
    // 255, 51, 0, 255 becomes 1, 0.2, 0, 1. An alpha of 1 would therefore be almost invisible. An
    // existing ID is replaced here, unlike a prop's ID.
    _colorLookup[colorID] = {r / 255, g / 255, b / 255, a / 255};
}

std::optional<Color> CustomCommands::FindColor(const std::string& colorID) const {
    const auto found = _colorLookup.find(colorID);
    return found == _colorLookup.end() ? std::nullopt : std::optional(found->second);
}

Routine CustomCommands::ColorProp(std::string propID, std::string colorID, float time,
                                  std::optional<std::string> easeType, bool waitForCompletion) {
    if (!PropNode(propID, "ColorProp")) co_return;
    const std::optional<Color> color = FindColor(colorID);
    // A colour has to be added with AddColor first; without it the prop keeps its present colour
    // and the script goes on.
    if (!color) co_return GetLog().Info("ColorProp: Can't find color ID {}", colorID);
    Image& image = *Found(_createdPropImageDic, propID);
    co_await Await(PlayOnStage(ColorTo(image, *color, time, GetEaseFromStringID(easeType))),
                   waitForCompletion);
}

Image* CustomCommands::FindProp(const std::string& propID) const {
    return Found(_createdPropImageDic, propID);
}

// Skeletal props

void CustomCommands::AddSpineProp(const std::string& propID,
                                  const std::optional<std::string>& startingAnimationID, bool loop) {
    // Gets the asset by the prop's own ID, so a skeleton is on the stage under the name it was
    // registered with.
    const SpineAssetInfo asset = GetSpineAssetWithID(propID);
    if (!asset.skeletonDataAsset)
        throw InvalidOperationError(
            "AddSpineProp: Asset {} could not be loaded. Have you called RegisterSpineProp?", propID);
    if (_createdSpinePropDic.contains(propID))
        throw InvalidOperationError("There is a skeletal prop with the ID {} on the stage already.", propID);
    Node& node = Instantiate(*_spinePropObjectPrefab, *_propHolder);
    node.SetName(propID);
    // The prefab must contain a SpinePropObject, as the result of the search is used without a
    // check.
    SpinePropObject& prop = *node.Find<SpinePropObject>();
    prop.SetSkeleton(asset.skeletonDataAsset);
    // Without a skin name the skeleton stays as SetSkeleton left it. The starting animation comes
    // last, once the skeleton and its skin are settled.
    if (asset.skinName && !asset.skinName->empty()) prop.PropSelectionGraphic().SetSkin(*asset.skinName);
    if (startingAnimationID) prop.SetAnimation(*startingAnimationID, loop);
    _createdSpinePropDic.emplace(propID, Handle(&prop));
}

void CustomCommands::RemoveSpineProp(const std::string& propID) {
    if (Node* node = SpinePropNode(propID, "RemoveSpineProp")) {
        node->Destroy();
        _createdSpinePropDic.erase(propID);
    }
}

void CustomCommands::SetSpinePropPos(const std::string& propID, float xPos, float yPos) {
    if (Node* node = SpinePropNode(propID, "SetSpinePropPos")) node->SetLocalPosition({xPos, yPos});
}

Routine CustomCommands::MoveSpineProp(std::string propID, float xTarget, float yTarget, float time,
                                      std::optional<std::string> easeType, bool waitForCompletion) {
    return MoveNode(SpinePropNode(propID, "MoveSpineProp"), glm::vec2(xTarget, yTarget), {}, {}, time,
                    std::move(easeType), waitForCompletion);
}

Routine CustomCommands::MoveXSpineProp(std::string propID, float xTarget, float time,
                                       std::optional<std::string> easeType, bool waitForCompletion) {
    return MoveNode(SpinePropNode(propID, "MoveXSpineProp"), {}, xTarget, {}, time, std::move(easeType),
                    waitForCompletion);
}

Routine CustomCommands::MoveYSpineProp(std::string propID, float yTarget, float time,
                                       std::optional<std::string> easeType, bool waitForCompletion) {
    return MoveNode(SpinePropNode(propID, "MoveYSpineProp"), {}, {}, yTarget, time, std::move(easeType),
                    waitForCompletion);
}

// Unlike ScaleProp it has no shortcut for a time of zero: the change goes through a tween in each
// case.
Routine CustomCommands::ScaleSpineProp(std::string propID, float scale, float time,
                                       std::optional<std::string> easeType, bool waitForCompletion) {
    Node* node = SpinePropNode(propID, "ScaleSpineProp");
    if (!node) co_return;
    co_await Await(PlayOnStage(ScaleTo(*node, scale, time, GetEaseFromStringID(easeType))),
                   waitForCompletion);
}

void CustomCommands::FlipSpineProp(const std::string& propID, bool flipH, bool flipV) {
    if (!SpinePropNode(propID, "FlipSpineProp")) return;
    // The check above has found the prop, so this lookup cannot come back empty. The flip is set
    // on the skeleton and not through the node's scale, so ScaleSpineProp does not undo it.
    Found(_createdSpinePropDic, propID)->PropSelectionGraphic().SetFlip(flipH, flipV);
}

Routine CustomCommands::FadeSpineProp(std::string propID, float fade, float time,
                                      std::optional<std::string> easeType, bool waitForCompletion) {
    if (!SpinePropNode(propID, "FadeSpineProp")) co_return;
    Skeleton& graphic = Found(_createdSpinePropDic, propID)->PropSelectionGraphic();
    co_await Await(PlayOnStage(FadeTo(graphic, fade, time, GetEaseFromStringID(easeType))),
                   waitForCompletion);
}

Routine CustomCommands::SetAnimationSpineProp(std::string propID, std::string animationID, bool loop,
                                              bool waitForCompletion) {
    if (!SpinePropNode(propID, "SetAnimationSpineProp")) co_return;
    // The clip starts whether or not the script waits for it; the handle serves just to wait for
    // its end.
    const ClipHandle clip = Found(_createdSpinePropDic, propID)->SetAnimation(animationID, loop);
    if (waitForCompletion) co_await clip;
}

SpinePropObject* CustomCommands::FindSpineProp(const std::string& propID) const {
    return Found(_createdSpinePropDic, propID);
}

// Characters

void CustomCommands::AddCharacter(const std::string& characterName) {
    // The name must match one of the character records read in ReadFields. An unknown name is
    // logged and passed over, while a second portrait with the same name throws.
    const auto data = std::ranges::find(_characterDataList, characterName, &CharacterData::Name);
    if (data == _characterDataList.end())
        return GetLog().Error("Can't find Data for character '{}'! ", characterName);
    if (_createdCharacterObjectDic.contains(characterName))
        throw InvalidOperationError("There is a character {} on the stage already.", characterName);
    Node& node = Instantiate(*_characterObjectPrefab, *_characterHolder);
    node.SetName(characterName);
    CharacterObject& character = *node.Find<CharacterObject>();
    character.SetCharacterData(*data);
    _createdCharacterObjectDic.emplace(characterName, Handle(&character));
}

// Serves portraits and full characters; if both carry the name, this call removes the portrait and
// leaves the other.
Routine CustomCommands::RemoveCharacter(std::string characterName, bool waitForCompletion) {
    if (CharacterObject* character = Found(_createdCharacterObjectDic, characterName)) {
        character->HideAndDestroy();
        // The entry goes at once while the character is still sliding out, so the name can be used
        // for a new one in the meantime.
        _createdCharacterObjectDic.erase(characterName);
    } else if (FullCharacterObject* figure = Found(_createdFullCharacterObjectDic, characterName)) {
        figure->HideAndDestroy();
        _createdFullCharacterObjectDic.erase(characterName);
    } else {
        GetLog().Error("RemoveCharacter: character name not found {}", characterName);
    }
    // A later line then needs a new SetSpeakingCharacter, since RunLine throws when no speaker is
    // set.
    if (_targetSpeakingCharacter == characterName) _targetSpeakingCharacter.reset();
    if (waitForCompletion) co_await DoWait(0.75f);
}

Routine CustomCommands::SetCharacterStagePosition(std::string characterName, std::string stagePosition,
                                                  std::string transition) {
    if (CharacterObject* character = Found(_createdCharacterObjectDic, characterName)) {
        character->SetStagePosition(stagePosition, transition);
    } else if (FullCharacterObject* figure = Found(_createdFullCharacterObjectDic, characterName)) {
        figure->SetStagePosition(stagePosition, transition);
    } else {
        GetLog().Error("setCharacterStagePosition: character name not found {}", characterName);
    }
    // Just the sliding transition holds the script, for half a second. With a fade or an instant
    // change the next command follows directly.
    if (transition == STAGETRANSITION_MOVE) co_await DoWait(0.5f);
}

// Applies to portraits alone; for a full character of that name it logs an error and changes
// nothing.
void CustomCommands::SetEmotion(const std::string& characterName, const std::string& emotionID) {
    CharacterObject* character = Found(_createdCharacterObjectDic, characterName);
    if (!character) return GetLog().Error("setEmotion: character not created first {}", characterName);
    character->SetEmotion(emotionID);
}

void CustomCommands::PlayEmote(const std::string& characterName, const std::string& emoteID) {
    if (CharacterObject* character = Found(_createdCharacterObjectDic, characterName))
        return character->PlayEmote(emoteID);
    if (FullCharacterObject* figure = Found(_createdFullCharacterObjectDic, characterName))
        return figure->PlayEmote(emoteID);
    GetLog().Error("playEmote: character not created first {}", characterName);
}

void CustomCommands::SetSpeakingCharacter(const std::string& targetCharacter) {
    // Hides the bubble of the last speaker before the name is overwritten below. The two reserved
    // boxes are left out because they are hidden in any case just after.
    if (_targetSpeakingCharacter && *_targetSpeakingCharacter != NARRATOR_ID &&
        *_targetSpeakingCharacter != CUTSCENEDAILOG_ID) {
        if (SpeechBox* box = FindSpeaker(*_targetSpeakingCharacter)) box->HideSpeechBubble();
    }
    _narratorCaptionObject->HideSpeechBubble();
    _cutsceneDialogObject->HideSpeechBubble();

    _targetSpeakingCharacter = targetCharacter;
    // The reserved name for nobody leaves all bubbles hidden and no speaker set, so a line that
    // follows without a new speaker makes RunLine throw.
    if (targetCharacter == NONE_ID) return _targetSpeakingCharacter.reset();
    // A name that is not on the stage stays the target all the same: no bubble opens, and RunLine
    // logs the name and passes over its lines.
    if (SpeechBox* box = FindSpeaker(targetCharacter)) box->ShowSpeechBubble();
}

CharacterObject* CustomCommands::FindCharacter(const std::string& name) const {
    return Found(_createdCharacterObjectDic, name);
}

// Full characters

void CustomCommands::AddFullCharacter(const std::string& characterID) {
    if (_createdFullCharacterObjectDic.contains(characterID))
        throw InvalidOperationError("AddFullCharacter: Tried to add a character with an existing ID: {}",
                                    characterID);
    // Full characters stand among the props, in the same holder, and not with the portraits.
    // CleanUp removes them together with the props.
    Node& node = Instantiate(*_fullCharacterObjectPrefab, *_propHolder);
    node.SetName(characterID);
    FullCharacterObject& figure = *node.Find<FullCharacterObject>();
    // A new character starts with its bubble hidden; SetSpeakingCharacter opens it when its turn
    // comes.
    figure.HideSpeechBubble(true);
    _createdFullCharacterObjectDic.emplace(characterID, Handle(&figure));
}

FullCharacterObject* CustomCommands::FindFullCharacter(const std::string& characterID) const {
    return Found(_createdFullCharacterObjectDic, characterID);
}

// Takes a picture from the loaded props by its ID; the prop itself need not be on the stage. A
// missing picture or character throws before anything is changed.
void CustomCommands::SetFullCharacterSprite(const std::string& characterID, const std::string& propID) {
    const Sprite* sprite = GetSpriteWithID(propID);
    if (!sprite)
        throw InvalidOperationError(
            "SetFullCharacterSprite: Asset {} could not be loaded. Have you called "
            "RegisterProp, and have you made it addressable? ",
            propID);
    FullCharacterObject* figure = FindFullCharacter(characterID);
    if (!figure)
        throw InvalidOperationError("SetFullCharacterSprite: Character with ID doesn't exists: {}",
                                    characterID);
    figure->SetSprite(sprite);
}

void CustomCommands::SetFullCharacterSpine(const std::string& characterID, const std::string& spinePropID,
                                           const std::string& animationID, bool shouldLoop) {
    FullCharacterObject* figure = FindFullCharacter(characterID);
    if (!figure)
        throw InvalidOperationError("SetFullCharacterSpine: Character with ID doesn't exists: {}",
                                    characterID);
    const SpineAssetInfo asset = GetSpineAssetWithID(spinePropID);
    if (!asset.skeletonDataAsset)
        throw InvalidOperationError(
            "SetFullCharacterSpine: Asset {} could not be loaded. Have you called "
            "RegisterSpineProp?",
            spinePropID);
    // The skin is the one given to RegisterSpineProp, so the same skeleton with another skin has
    // to be registered under a second ID.
    figure->SetAnimation(asset.skeletonDataAsset, asset.skinName.value_or(""), animationID, shouldLoop);
}

void CustomCommands::SetFullCharacterScale(const std::string& characterID, float scale) {
    // The setters for full characters throw on an unknown ID, where those for props and portraits
    // log it and go on.
    FullCharacterObject* figure = FindFullCharacter(characterID);
    if (!figure)
        throw InvalidOperationError("SetFullCharacterScale: Character with ID doesn't exists: {}",
                                    characterID);
    figure->SetCharacterScale(scale);
}

void CustomCommands::SetFullCharacterOffset(const std::string& characterID, float xOffset, float yOffset) {
    FullCharacterObject* figure = FindFullCharacter(characterID);
    if (!figure)
        throw InvalidOperationError("SetFullCharacterOffset: Character with ID doesn't exists: {}",
                                    characterID);
    figure->SetCharacterOffset(xOffset, yOffset);
}

}  // namespace Quillmere
