/*
 * Declares the element that shows a gained item and the installer that provides its factory. A
 * caller goes through Factory::Create, which sets the item's details before OnCreate uses them,
 * and then drives the element by its fades. The element doesn't move or destroy itself; that is
 * left to the caller.
 */
#pragma once

#include "engine/scene/Installer.h"
#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {

class DataStore;

// A gained item on its way to the HUD: its picture, how many when more than one, and its name.
class ItemFeedbackElement final : public Component {
public:
    // Shown in place of the real name while itemDiscovered is false.
    static constexpr const char* UNKNOWN_FLOWER_NAME = "Unknown Flower";

    // The nested class may write the element's private fields, so no public setters are needed and
    // the details can't be changed from outside later.
    class Factory : public TemplateFactory<ItemFeedbackElement> {
    public:
        using TemplateFactory::TemplateFactory;

        // The position is in screen pixels.
        ItemFeedbackElement& Create(const std::string& itemID, int amountDelta, glm::vec2 screenPosition,
                                    bool itemDiscovered) const {
            return Make([&](ItemFeedbackElement& element) {
                element._itemID = itemID;
                element._amountDelta = amountDelta;
                element._screenPosition = screenPosition;
                element._itemDiscovered = itemDiscovered;
            });
        }
    };

    void Init(AssetLoader& assetLoader, const DataStore& dataStore) {
        _assetLoader = &assetLoader;
        _dataStore = &dataStore;
    }

    const std::string& ItemID() const { return _itemID; }
    int AmountDelta() const { return _amountDelta; }
    // Empty for amounts below 2.
    std::string QuantityText() const { return _itemQuantity->GetText(); }
    std::string NameText() const { return _itemNameText->GetText(); }

    // The durations are in seconds.
    TweenHandle FadeOut(float seconds);
    TweenHandle FadeInFeedbackText(float seconds);
    TweenHandle FadeOutFeedbackText(float seconds);

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;

    AssetLoader* _assetLoader = nullptr;
    const DataStore* _dataStore = nullptr;
    Handle<Text> _itemQuantity;
    Handle<Image> _itemPortrait;
    // May be null, when the template has no shadow.
    Handle<Image> _itemPortraitShadow;
    Handle<Text> _itemNameText;

    std::string _itemID;
    // How many were gained, not the total now held.
    int _amountDelta = 0;
    glm::vec2 _screenPosition{};
    bool _itemDiscovered = false;
};

// Makes the flights' elements from their template, under the container the scene names.
class ItemFeedbackHUDInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override;

private:
    void ReadFields(Fields& fields) override;

    // The template's name; the container below is the node its copies are placed under.
    std::string _itemFeedbackElementPrefab;
    Handle<Node> _itemFeedbackElementContainer;
};

}  // namespace Quillmere
