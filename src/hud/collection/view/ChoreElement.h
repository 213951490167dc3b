/*
 * Declares a chore row and the factory that makes it. The factory writes the row's private data
 * straight after making it, and Start and the claim handler depend on that data. Outside code
 * reads the row through its IDs, its button position and its tap event.
 */
#pragma once

#include "core/wiring/Forward.h"
#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garden/bees/BeeData.h"
#include "shell/device/HapticFeedbackManager.h"

namespace Quillmere {

class Bee;
class BeeManager;

// One chore of a bee's rank in her detail panel: its progress, a claim button once it is done, or a tick.
class ChoreElement final : public Component {
public:
    class Factory : public TemplateFactory<ChoreElement> {
    public:
        using TemplateFactory::TemplateFactory;

        ChoreElement& Create(const Bee& bee, const BeeChoreData& beeChoreData) const;
    };

    // Passes the tapped row itself, which a rank-up caused by the claim may soon destroy, so
    // listeners should not keep the pointer.
    Event<ChoreElement*> OnClaimButtonTapped;

    void Init(BeeManager& beeManager, HapticFeedbackManager& haptics, AudioController& audioController) {
        _beeManager = &beeManager;
        _haptics = &haptics;
        _audioController = &audioController;
    }

    const std::string& BeeID() const { return _beeID; }
    const std::string& GeneratedChoreID() const { return _generatedChoreID; }
    // Needs the claim button to have been read from the scene already.
    glm::vec2 ClaimButtonPosition() const { return _claimButton->GetNode().Position(); }
    void HandleClaimButtonTapped();

private:
    void ReadFields(Fields& fields) override;
    void Start() override;

    Handle<Text> _choreText;
    Handle<Text> _choreProgressText;
    Handle<Button> _claimButton;
    Handle<Image> _checkmarkImage;
    BeeManager* _beeManager = nullptr;
    HapticFeedbackManager* _haptics = nullptr;
    AudioController* _audioController = nullptr;
    std::string _beeID;
    // A copy, so the row does not depend on the rank data it was made from.
    BeeChoreData _beeChoreData;
    std::string _generatedChoreID;
};

}  // namespace Quillmere
