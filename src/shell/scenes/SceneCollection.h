#pragma once

#include <boost/describe.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"

namespace Quillmere {

class PlaceholderSceneAssistant;

inline constexpr const char* CORE_SCENE_NAME = "CoreScene";
inline constexpr const char* CUTSCENE_SCENE_NAME = "CutsceneScene";
inline constexpr const char* GARDEN_SCENE_NAME = "GardenScene";
inline constexpr const char* HIVE_SCENE_NAME = "HiveScene";
inline constexpr const char* HIVE_WORKSHOP_SCENE_NAME = "HiveWorkshop";
inline constexpr const char* OVERWORLD_SCENE_NAME = "OverworldScene";
inline constexpr const char* HIVE_CRAFTING_PANEL_SCENE_NAME = "HiveCraftingPanel";
inline constexpr const char* ITEM_PALETTE_SCENE_NAME = "ItemPalette";

// One scene that the loader may open. Entries are compared by identity.
struct SceneInfo {
    std::string SceneReference;  // the file's path under Scenes/, without ".xml"
    std::string SceneName;
    bool IsFoundationScene = false;  // going there forgets the way back
    std::vector<std::string> RequiredHudElements;

    // Set by the loader; empty while the scene is not loaded.
    mutable Handle<PlaceholderSceneAssistant> SceneAssistant;
};
BOOST_DESCRIBE_STRUCT(SceneInfo, (), (SceneReference, SceneName, IsFoundationScene, RequiredHudElements))

// Every scene but the core scene. The lists only keep the file tidy.
struct SceneCollection {
    std::vector<SceneInfo> GameWorldScenes;
    std::vector<SceneInfo> HUDComponentScenes;
    std::vector<SceneInfo> UIPanelScenes;
    std::vector<SceneInfo> ModalDialogScenes;
    std::vector<SceneInfo> WorkshopScenes;
    std::vector<SceneInfo> ForestFriendScenes;
    std::vector<SceneInfo> CutsceneRelatedScenes;
    std::vector<SceneInfo> TransitionScenes;

    static bool IsDeveloperScene(std::string_view sceneName);

    // In file order, without the developers' HUDs.
    std::vector<const SceneInfo*> Scenes() const;
    // By name in any letter case, or null. A name that is listed twice is an error.
    const SceneInfo* Find(std::string_view sceneName) const;
    const SceneInfo& Get(std::string_view sceneName) const;
};
BOOST_DESCRIBE_STRUCT(SceneCollection, (),
                      (GameWorldScenes, HUDComponentScenes, UIPanelScenes, ModalDialogScenes, WorkshopScenes,
                       ForestFriendScenes, CutsceneRelatedScenes, TransitionScenes))

}  // namespace Quillmere
