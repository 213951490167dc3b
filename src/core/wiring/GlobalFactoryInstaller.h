/*
 * Holds one factory per widget type, each built from the same scope, a name of its own and the
 * same function for finding a parent. Game fills the two references in braces, and the other
 * members follow from their initialisers in order of declaration. InstallBindings then offers the
 * factories to the application scope.
 */
#pragma once

#include "engine/scene/SceneManager.h"
#include "garden/bees/view/BeeRankBadgeElement.h"
#include "hive/crafting/view/CraftingStationCell.h"
#include "hive/crafting/view/PurchaseMenuCell.h"
#include "hud/status/view/BeeStatusPortrait.h"
#include "shell/widgets/BeeIconBadge.h"
#include "shell/widgets/BeePortraitDisplay.h"
#include "shell/widgets/InputBlocker.h"
#include "shell/widgets/ItemPortraitBoxDisplay.h"
#include "shell/widgets/ItemPortraitDisplay.h"
#include "shell/widgets/YieldItem.h"

namespace Quillmere {

// The factories of the widgets that any scene may make. What they make stands under the core scene's generic
// parent until its user moves it.
struct GlobalFactoryInstaller {
    // Has to match the node's name in the scene.
    static constexpr std::string_view GENERIC_PARENT_NAME = "GenericParent";

    const Scope& scope;
    const SceneManager& scenes;
    // Looks the node up at each call, because this object is built before any scene loads. It
    // captures this, so the object must stay where it was built: a copy's function would still
    // search through the original. It stands above the factories, since each is handed it while
    // being built.
    const std::function<Node&()> genericParent = [this]() -> Node& {
        if (Node* parent = scenes.FindNode(GENERIC_PARENT_NAME)) return *parent;
        throw InvalidOperationError("No scene holds a node named {}.", GENERIC_PARENT_NAME);
    };

    YieldItem::Factory yieldItem{scope, "YieldItem", genericParent};
    InputBlocker::Factory inputBlocker{scope, "InputBlocker", genericParent};
    ItemPortraitDisplay::Factory itemPortrait{scope, "ItemPortrait", genericParent};
    ItemPortraitBoxDisplay::Factory itemPortraitBox{scope, "ItemPortraitBox", genericParent};
    BeeIconBadge::Factory beeIconBadge{scope, "BeeIconBadge", genericParent};
    BeePortraitDisplay::Factory beePortrait{scope, "BeePortrait", genericParent};
    BeeExpeditionPortraitDisplay::Factory beeExpeditionPortrait{scope, "BeeExpeditionPortrait",
                                                                genericParent};
    BeeRankBadgeElement::Factory beeRankBadge{scope, "BeeRankBadge", genericParent};
    CraftingRecipeCell::Factory craftingRecipeCell{scope, "CraftingRecipeCell", genericParent};
    CraftingStationCell::Factory craftingStationCell{scope, "CraftingStationCell", genericParent};
    PurchaseMenuCell::Factory purchaseMenuCell{scope, "PurchaseMenuCell", genericParent};
    BeeStatusPortrait::Factory beeStatusPortrait{scope, "BeeStatusPortrait", genericParent};

    // Declaring a factory does not bind it, so a new one has to be added here too.
    void InstallBindings(Scope& application) {
        application.BindAll(yieldItem, inputBlocker, itemPortrait, itemPortraitBox, beeIconBadge, beePortrait,
                            beeExpeditionPortrait, beeRankBadge);
        application.BindAll(craftingRecipeCell, craftingStationCell, purchaseMenuCell);
        application.Bind(beeStatusPortrait);
    }
};

}  // namespace Quillmere
