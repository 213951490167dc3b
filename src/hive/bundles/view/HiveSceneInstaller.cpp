/*
 * Wires the hive floor's views into its scope: it binds the merge table view and hands over four
 * factories, which share one way of finding the node to use as parent.
 */
#include "hive/bundles/view/HiveSceneInstaller.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace Quillmere {

void HiveSceneInstaller::ReadFields(Fields& fields) {
    fields.Read("parent", _parent);
    fields.Require("mergeTableView", _mergeTableView);
    fields.Read("itemViewTemplate", _itemViewTemplate);
    fields.Read("timerTextTemplate", _timerTextTemplate);
    fields.Read("mergeFailedTemplate", _mergeFailedTemplate);
    fields.Read("traySlotTemplate", _traySlotTemplate);
}

void HiveSceneInstaller::InstallBindings(Scope& scope) {
    // Passed as a function so that the search in GetParent waits until a factory asks for it. It
    // captures the installer, which must still exist at that moment.
    const auto parent = [this]() -> Node& { return GetParent(); };
    scope.Bind(*_mergeTableView);
    scope.Own(std::make_unique<MergeTableItemView::Factory>(scope, _itemViewTemplate, parent));
    scope.Own(std::make_unique<GeneratorTimerText::Factory>(scope, _timerTextTemplate, parent));
    scope.Own(std::make_unique<BundleTraySlot::Factory>(scope, _traySlotTemplate, parent));
    scope.Own(std::make_unique<FloatingHelpText::Factory>(scope, _mergeFailedTemplate, parent),
              "MergeFailed");
}

Node& HiveSceneInstaller::GetParent() {
    if (_parent) return *_parent;
    // Searched once and then kept. A parent set through the fields wins and skips the search.
    if (!_foundParent) _foundParent = GetNode().GetScene().Root().FindNode(GENERIC_PARENT_NAME);
    if (!_foundParent)
        throw InvalidOperationError("The hive floor has no node named {}.", GENERIC_PARENT_NAME);
    return *_foundParent;
}

}  // namespace Quillmere
