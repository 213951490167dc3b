#pragma once

#include <string>

#include "story/cutscenes/view/SpeechBox.h"

namespace Quillmere {

class Skeleton;
class SpinePropObject;
struct Sprite;
struct SkeletonData;

inline constexpr const char* STAGEPOS_LEFT = "Left";
inline constexpr const char* STAGEPOS_RIGHT = "Right";

// A cutscene's speaker as a large figure on the stage, drawn as a picture or as a cut-out skeleton, with a
// speech bubble over it.
class FullCharacterObject final : public SpeechBox {
public:
    void SetSprite(const Sprite* sprite);
    void SetAnimation(const SkeletonData* skeletonDataAsset, const std::string& skinName,
                      const std::string& animationName, bool shouldLoop);
    void SetCharacterScale(float scale);
    void SetCharacterOffset(float xOffset, float yOffset);
    void PlayEmote(const std::string& emoteID);
    void SetStagePosition(const std::string& stagePosition, const std::string& transition);
    void HideAndDestroy();

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void Update(float seconds) override;
    float Padding() const override { return 16; }
    float MinimumHeight() const override { return 32; }

    Handle<Node> _characterHolder;
    Handle<Image> _characterImage;
    Handle<SpinePropObject> _characterAnimation;
    Handle<Skeleton> _emoteGraphic;
    glm::vec2 _defaultCharacterHolderPos{};
};

}  // namespace Quillmere
