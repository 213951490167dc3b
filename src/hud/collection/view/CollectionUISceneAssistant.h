#pragma once

#include "shell/scenes/PlaceholderUISceneAssistant.h"

namespace Quillmere {

// Lays a nearly opaque veil of the book's own colour under it, which a tap does not lift.
class CollectionUISceneAssistant final : public PlaceholderUISceneAssistant {
    void ReadFields(Fields& fields) override;
    Routine StartSequence() override {
        co_await PlaceholderUISceneAssistant::StartSequence();
        BuildInputBlocker(false, 0.9f);
        SetInputBlockerColour(_blockerColour);
    }

    Color _blockerColour{0.36f, 0.23f, 0.12f, 1};
};

// Dims the book under one of its detail panels, and closes the panel at a touch there.
class CollectionUISubPanelSceneAssistant final : public PlaceholderUISceneAssistant {
    Routine StartSequence() override {
        co_await PlaceholderUISceneAssistant::StartSequence();
        BuildInputBlocker(true, 0.75f);
    }
};

}  // namespace Quillmere
