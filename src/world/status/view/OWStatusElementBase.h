#pragma once

#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillmere {

class GameCore;
class OWStatusPanel;
class SceneManager;

// The two containers of one section of a status menu: the whole section, and the node that holds its rows.
struct SectionContainers {
    Handle<Node> Parent;
    Handle<Node> Content;
};

// A row of a status menu. A tap pans the map's camera to the row's place.
class OWStatusElementBase : public Component {
public:
    void Init(GameCore& gameCore, SceneManager& scenes) {
        _gameCore = &gameCore;
        _scenes = &scenes;
    }

    void SetStatusPanel(OWStatusPanel& statusPanel) { _statusPanel = &statusPanel; }
    virtual void HandleButtonClicked() {}

protected:
    // Does nothing when the place has no view on the map.
    void PanToLocation(const std::string& locationID) const;
    // Under the section's rows, in the order they are made.
    void PlaceIn(const SectionContainers& section);

    GameCore* _gameCore = nullptr;
    SceneManager* _scenes = nullptr;
    OWStatusPanel* _statusPanel = nullptr;
};

// A section's heading. A tap folds its rows away, and another opens them again.
class OWStatusElementTitle final : public Component {
public:
    class Factory : public TemplateFactory<OWStatusElementTitle> {
    public:
        using TemplateFactory::TemplateFactory;

        OWStatusElementTitle& Create(const std::string& titleName, const SectionContainers& section) const {
            OWStatusElementTitle& title = Make();
            title.Setup(titleName, section);
            return title;
        }
    };

    void Setup(const std::string& titleName, const SectionContainers& section);
    void HandleButtonClicked();

private:
    void ReadFields(Fields& fields) override;

    Handle<Text> _title;
    Handle<Button> _button;
    Handle<Image> _borderImage;
    SectionContainers _sectionContainer;
};

// The line under a section's heading.
class OWStatusElementDivider final : public Component {
public:
    class Factory : public TemplateFactory<OWStatusElementDivider> {
    public:
        using TemplateFactory::TemplateFactory;

        OWStatusElementDivider& Create(const SectionContainers& /*section*/) const { return Make(); }
    };
};

}  // namespace Quillmere
