/*
 * Registers the factories with which the collection book and its detail panels make entries and
 * rows from templates. In both installers ReadFields fills in the template names and parent nodes
 * that InstallBindings passes on, so the fields have to be read first. The detail panels also get
 * the item flights, which are looked up in a scene that is already loaded.
 */
#include "hud/collection/view/CollectionSceneInstaller.h"

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "hud/collection/view/BeeInfoPanelUI.h"
#include "hud/collection/view/CollectionUISceneAssistant.h"
#include "hud/collection/view/FlowerInfoPanelUI.h"
#include "hud/collection/view/PanelButtonFlower.h"
#include "hud/feedback/view/ItemFeedbackViewManager.h"

namespace Quillmere {
namespace {

// The parent is looked up at each call, not once at installation, so a holder that has gone since
// then gives a clear exception.
std::function<Node&()> Under(Handle<Node> parent) {
    return [parent]() -> Node& {
        if (!parent) throw InvalidOperationError("The collection book's entry holder is gone.");
        return *parent;
    };
}

}  // namespace

void CollectionSceneInstaller::ReadFields(Fields& fields) {
    fields.Require("beeEntryTemplate", _beeEntryTemplate);
    fields.Require("flowerEntryTemplate", _flowerEntryTemplate);
    fields.Require("beeEntryParent", _beeEntryParent);
    fields.Require("flowerEntryParent", _flowerEntryParent);
}

void CollectionSceneInstaller::InstallBindings(Scope& scope) {
    scope.Own(std::make_unique<PanelButtonBee::Factory>(scope, _beeEntryTemplate, Under(_beeEntryParent)));
    scope.Own(
        std::make_unique<PanelButtonFlower::Factory>(scope, _flowerEntryTemplate, Under(_flowerEntryParent)));
}

void CollectionSubPanelSceneInstaller::ReadFields(Fields& fields) {
    // Both templates are optional: an empty name means below that no factory of that kind is
    // registered.
    fields.Read("choreElementTemplate", _choreElementTemplate);
    fields.Read("growthStateTemplate", _growthStateTemplate);
    fields.Require("rowParent", _rowParent);
}

void CollectionSubPanelSceneInstaller::InstallBindings(Scope& scope) {
    if (!_choreElementTemplate.empty())
        scope.Own(std::make_unique<ChoreElement::Factory>(scope, _choreElementTemplate, Under(_rowParent)));
    if (!_growthStateTemplate.empty())
        scope.Own(std::make_unique<GrowthState::Factory>(scope, _growthStateTemplate, Under(_rowParent)));
    // The flights live in the core scene for the whole run.
    ItemFeedbackViewManager* flights = GetEngine().Scenes().Find<ItemFeedbackViewManager>();
    // Fails at installation, before a null pointer could be bound. The flights are bound and not
    // owned, as they belong to another scene.
    if (!flights) throw InvalidOperationError("No scene holds the item flights.");
    scope.Bind(*flights);
}

}  // namespace Quillmere
