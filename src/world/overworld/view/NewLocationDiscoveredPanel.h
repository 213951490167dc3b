#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Text.h"

namespace Quillmere {

// The banner that slides in to name a place the explorers have just found.
class NewLocationDiscoveredPanel final : public Component {
public:
    class Factory : public TemplateFactory<NewLocationDiscoveredPanel> {
    public:
        using TemplateFactory::TemplateFactory;

        NewLocationDiscoveredPanel& Create(const std::string& locationName) const;
    };

    static constexpr float SLIDE_IN_SECONDS = 0.6f;
    static constexpr float SLIDE_OUT_SECONDS = 0.5f;

    // In from the right edge, or out past the top.
    void AnimatePanel(bool animatePanelIn);

private:
    void ReadFields(Fields& fields) override;
    void Setup(const std::string& locationName);

    Handle<Text> _locationName;
    Handle<Node> _movementHolder;
    float _canvasScaleFactor = 1;
};

}  // namespace Quillmere
