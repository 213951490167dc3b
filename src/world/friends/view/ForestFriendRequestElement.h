#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillmere {

class ForestFriendManager;

// One of a friend's errands, in the home and in the profile. The player may clear any but a storyline errand.
class ForestFriendRequestElement final : public Component {
public:
    class Factory : public TemplateFactory<ForestFriendRequestElement> {
    public:
        using TemplateFactory::TemplateFactory;

        ForestFriendRequestElement& Create(const std::string& requestText, const std::string& requestID,
                                           bool isStorylineRequest, const std::string& forestFriendID) const;
    };

    void Init(ForestFriendManager& forestFriendManager) { _forestFriendManager = &forestFriendManager; }

    const std::string& RequestID() const { return _requestID; }
    bool IsCompleted() const { return _isCompleted; }
    // The check mark, for a row of that friend that a gift has just fulfilled; otherwise nothing to await.
    Routine CompleteEffect(std::string forestFriendID);
    void OnClearButtonTapped();

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void OnDestroy() override;
    void SetupElement(const std::string& requestText, const std::string& requestID, bool isStorylineRequest,
                      const std::string& forestFriendID);
    void MarkedAsComplete(const std::string& forestFriendID, const std::string& requestID);
    Routine ShowCheckMark();

    ForestFriendManager* _forestFriendManager = nullptr;
    Handle<Button> _clearRequestButton;
    Handle<Text> _requestText;
    Handle<Image> _checkImage;
    std::string _requestID;
    std::string _forestFriendID;
    bool _isCompleted = false;
    Subscription _completion;
};

}  // namespace Quillmere
