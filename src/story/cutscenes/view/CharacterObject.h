#pragma once

#include <string>

#include "story/cutscenes/view/SpeechBox.h"

namespace Quillmere {

class Skeleton;
struct CharacterData;

// The stage's corners that a portrait stands in, and the ways that it gets there.
inline constexpr const char* STAGEPOS_TOPLEFT = "TopLeft";
inline constexpr const char* STAGEPOS_TOPRIGHT = "TopRight";
inline constexpr const char* STAGEPOS_BOTTOMLEFT = "BottomLeft";
inline constexpr const char* STAGEPOS_BOTTOMRIGHT = "BottomRight";
inline constexpr const char* STAGETRANSITION_MOVE = "Move";
inline constexpr const char* STAGETRANSITION_FADE = "Fade";
inline constexpr const char* STAGETRANSITION_INSTANT = "Instant";
inline constexpr const char* EMOTION_NEUTRAL = "Neutral";
inline constexpr const char* EMOTION_NOTFOUND = "NotFound";

// A cutscene's speaker as a portrait in a corner of the screen, with a face for each emotion, little
// emotes over it and a speech bubble beside it.
class CharacterObject final : public SpeechBox {
public:
    const CharacterData* GetCharacterData() const { return _characterData; }
    void SetCharacterData(const CharacterData& data);
    void SetEmotion(const std::string& emotionID);
    void PlayEmote(const std::string& emoteID);
    void SetStagePosition(const std::string& stagePosition, const std::string& transition);
    // Slides out of the screen on its own side, and goes.
    void HideAndDestroy();

private:
    void ReadFields(Fields& fields) override;
    void Update(float seconds) override;

    Handle<Image> _characterImage;
    Handle<Skeleton> _emoteGraphic;
    const CharacterData* _characterData = nullptr;
    std::string _emotion;
};

// Shows an emote while it plays, and nothing once it has ended.
void ShowEmoteWhilePlaying(Skeleton& emoteGraphic);
// Logs a name that the emotes lack.
void PlayEmoteOn(Skeleton& emoteGraphic, const std::string& emoteID, Log& log);

}  // namespace Quillmere
