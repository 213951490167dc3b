#pragma once

#include "content/Content.h"

namespace Quillmere::ContentCheck {

// What the tutorial counts on.
inline constexpr const char* PRESET_FLOWER = "FLOWER_001";
inline constexpr const char* TUTORIAL_FLOWER = "FLOWER_003";
inline constexpr const char* SHEARS = "ITEM_035";
// What any bundle may bring besides its own contents.
inline constexpr std::array TOOL_PIECES = {"ITEM_030", "ITEM_031", "ITEM_032", "ITEM_033"};
inline constexpr const char* GARDEN_SHOP = "BUILDING_GARDENSHOP";

void CheckBasics(const Content& content);
void CheckTutorial(const Content& content);
void CheckGarden(const Content& content);
void CheckHive(const Content& content);
void CheckWorld(const Content& content);
void CheckReachability(const Content& content);
void CheckCutscenes(const Content& content);
void CheckScenes(const Content& content);

}  // namespace Quillmere::ContentCheck
