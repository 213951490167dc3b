/*
 * Fills the palette scene's scope with factories for seeds, seed panels and tooltips, and with the
 * garden views and camera objects they work on. The garden objects are looked up at install time,
 * so the garden scene has to be loaded and current by then. The scope must also be able to supply
 * SceneLoader and GameCore already. A garden view or camera that is not found stops the
 * installation with an error.
 */
#include "garden/planting/view/ItemPaletteSceneInstaller.h"

#include "core/lifecycle/GameCore.h"
#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "garden/bees/view/BeeViewManager.h"
#include "garden/grid/view/GardenSceneAssistant.h"
#include "garden/grid/view/GardenView.h"
#include "garden/grid/view/GridRenderer.h"
#include "garden/grid/view/GridView.h"
#include "garden/planting/view/ItemTooltip.h"
#include "garden/planting/view/Seed.h"
#include "garden/planting/view/SeedPanel.h"
#include "shell/camera/CameraController.h"
#include "shell/scenes/PlaceholderSceneAssistant.h"
#include "shell/scenes/SceneLoader.h"

namespace Quillmere {
namespace {

// Turns a null lookup result into an Error that carries the given name, so that what is bound
// below is a real object.
template <class T>
T& Required(T* found, const char* name) {
    if (!found) throw Error("{}", name);
    return *found;
}

}  // namespace

void ItemPaletteSceneInstaller::ReadFields(Fields& fields) {
    fields.Require("seedTemplate", _seedTemplate);
    fields.Require("seedPanelTemplate", _seedPanelTemplate);
    fields.Require("itemTooltipTemplate", _itemTooltipTemplate);
    fields.Require("itemPalettePanel", _itemPalettePanel);
    fields.Require("scrollViewContent", _scrollViewContent);
}

void ItemPaletteSceneInstaller::InstallBindings(Scope& scope) {
    // The lambdas copy the handles and follow them only when called, so the parent node is looked
    // up when a factory asks for it.
    const auto panel = [node = _itemPalettePanel]() -> Node& { return *node; };
    const auto content = [node = _scrollViewContent]() -> Node& { return *node; };
    scope.Own(std::make_unique<Seed::Factory>(scope, _seedTemplate, panel));
    scope.Own(std::make_unique<SeedPanel::Factory>(scope, _seedPanelTemplate, content));
    scope.Own(std::make_unique<ItemTooltip::Factory>(scope, _itemTooltipTemplate, panel));

    const SceneManager& scenes = GetEngine().Scenes();
    scope.Bind(Required(scenes.Find<GardenView>(), "gardenView"));
    const SceneInfo& current = Required(scope.Get<SceneLoader>().CurrentScene(), "CurrentScene");
    // The cast gives null when the current scene has another kind of assistant, and Required then
    // reports it.
    const auto* assistant = dynamic_cast<const GardenSceneAssistant*>(current.SceneAssistant.Get());
    scope.Bind(Required(assistant, "GardenSceneAssistant").GetGridView());
    scope.Bind(Required(scenes.Find<BeeViewManager>(), "beeViewManager"));

    CameraController& camera = Required(scope.Get<GameCore>().MainCameraController(), "CameraController");
    scope.Bind(camera);
    scope.Bind(camera.MainCamera());
    scope.Bind(camera.CameraInputHandler());
}

}  // namespace Quillmere
