#pragma once

#include <memory>

#include "engine/input/Pointer.h"
#include "engine/scene/TemplateFactory.h"

namespace Quillmere {

class DataStore;
class Flower;
class ModalDialogManager;
class ProgressableEntityView;
class SceneLoader;
struct Sprite;
class SpriteRenderer;
class Text;

// The small label over a flower that tells how far its stage has come: nurtures done, or nectar gathered out
// of all that the flower gives.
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

    void Init(SceneLoader& sceneLoader, DataStore& dataStore, ModalDialogManager& modalDialogManager);
    void AttachLabel(ProgressableEntityView& entityView, std::shared_ptr<Flower> flower,
                     Node& entityViewTransform);
    void UpdateLabel();
    bool ShowsMarker() const { return _showMarker; }
    const std::string& LabelText() const;

private:
    void ReadFields(Fields& fields) override;
    void LateUpdate(float) override;
    void OnPointerClick(Pointer&) override;

    SceneLoader* _sceneLoader = nullptr;
    DataStore* _dataStore = nullptr;
    ModalDialogManager* _modalDialogManager = nullptr;
    Handle<Node> _markerHolder;
    Handle<Text> _progressText;
    Handle<SpriteRenderer> _icon;
    const Sprite* _growIcon = nullptr;
    const Sprite* _nectarIcon = nullptr;
    Handle<ProgressableEntityView> _entityView;
    std::shared_ptr<Flower> _flowerEntity;
    bool _showMarker = false;
};

}  // namespace Quillmere
