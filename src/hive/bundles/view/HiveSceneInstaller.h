#pragma once

#include "engine/scene/Installer.h"
#include "hive/bundles/view/BundleTraySlot.h"
#include "hive/bundles/view/GeneratorTimerText.h"
#include "hive/merge/view/MergeTableView.h"

namespace Quillmere {

// Offers the hive floor's table view and the factories of what it makes as it goes: item views, collector
// labels and the hint that a merge fell one short.
class HiveSceneInstaller final : public Installer {
public:
    static constexpr std::string_view GENERIC_PARENT_NAME = "HiveGenericParent";

    void InstallBindings(Scope& scope) override;

private:
    void ReadFields(Fields& fields) override;
    Node& GetParent();

    Handle<Node> _parent;
    Handle<Node> _foundParent;
    Handle<MergeTableView> _mergeTableView;
    std::string _itemViewTemplate = "MergeTableItemView";
    std::string _timerTextTemplate = "GeneratorTimerText";
    std::string _mergeFailedTemplate = "MergeFailedHelpText";
    std::string _traySlotTemplate = "BundleTraySlot";
};

}  // namespace Quillmere
