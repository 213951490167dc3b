#pragma once

#include <boost/describe.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Strings.h"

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

// Scene names in any letter case, to their entries.
using SceneMap = std::unordered_map<std::string, const SceneInfo*, IgnoreCase, IgnoreCase>;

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

    // Every entry but the developers' HUDs, made on the first read and kept: later changes to the lists are
    // not seen. Two names alike but for letter case fail that read, and the entries before the second one
    // stay.
    const SceneMap& Scenes() const;
    // By name in any letter case, or null.
    const SceneInfo* Find(std::string_view sceneName) const;
    const SceneInfo& Get(std::string_view sceneName) const;

private:
    // A copy of the registry makes its own map, of its own entries.
    struct Lookup {
        Lookup() = default;
        Lookup(const Lookup&) {}
        Lookup& operator=(const Lookup&) {
            map.reset();
            return *this;
        }
        std::optional<SceneMap> map;
    };
    mutable Lookup _sceneDictionary;
};
BOOST_DESCRIBE_STRUCT(SceneCollection, (),
                      (GameWorldScenes, HUDComponentScenes, UIPanelScenes, ModalDialogScenes, WorkshopScenes,
                       ForestFriendScenes, CutsceneRelatedScenes, TransitionScenes))

}  // namespace Quillmere
