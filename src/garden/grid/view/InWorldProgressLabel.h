#pragma once

#include <memory>

#include "engine/input/Pointer.h"
#include "engine/scene/TemplateFactory.h"
#include "shell/assets/Lookups.h"

namespace Quillmere {

class DataStore;
class Flower;
class ModalDialogManager;
class ProgressableEntityView;
class ProgressBar;
class SceneLoader;
class SeedlingProgressBar;

// The small label over a flower that tells how far its stage has come: a row of the nurtures done, or a bar
// of the nectar still to come out of all that the flower gives, with a divider at every harvest.
class InWorldProgressLabel final : public Component, public IPressListener {
public:
    class Factory : public TemplateFactory<InWorldProgressLabel> {
    public:
        using TemplateFactory::TemplateFactory;
        InWorldProgressLabel& Create(ProgressableEntityView& entityView, std::shared_ptr<Flower> flower,
                                     Node& entityViewTransform) const {
            InWorldProgressLabel& label = Make();
            label.AttachLabel(entityView, std::move(flower), entityViewTransform);
            return label;
        }
    };

    void Init(SceneLoader& sceneLoader, DataStore& dataStore, ModalDialogManager& modalDialogManager,
              Named<const SpriteLookup, "UIIcons"> uiIconLookup);
    void AttachLabel(ProgressableEntityView& entityView, std::shared_ptr<Flower> flower,
                     Node& entityViewTransform);
    void UpdateLabel();
    bool ShowsMarker() const { return _showMarker; }
    ProgressBar& Bar() const { return *_progressBar; }
    SeedlingProgressBar& SeedlingBar() const { return *_seedlingProgressBar; }

private:
    void ReadFields(Fields& fields) override;
    void LateUpdate(float) override;
    void OnPointerClick(Pointer&) override;

    SceneLoader* _sceneLoader = nullptr;
    DataStore* _dataStore = nullptr;
    ModalDialogManager* _modalDialogManager = nullptr;
    const SpriteLookup* _uiIconLookup = nullptr;
    Handle<Node> _markerHolder;
    Handle<ProgressBar> _progressBar;
    Handle<SeedlingProgressBar> _seedlingProgressBar;
    Handle<ProgressableEntityView> _entityView;
    std::shared_ptr<Flower> _flowerEntity;
    bool _showMarker = false;
};

}  // namespace Quillmere
