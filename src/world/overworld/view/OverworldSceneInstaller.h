#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/Installer.h"

namespace Quillmere {

class BeeViewManager;
class OffScreenIndicatorPanel;
class OverworldSceneAssistant;
class OverworldView;
class InWorldHiveView;

// Offers the map's own views, and the factories of what the map makes while it runs, to the map's scene.
class OverworldSceneInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override;

private:
    void ReadFields(Fields& fields) override;

    Handle<OverworldView> _overworldView;
    Handle<OverworldSceneAssistant> _sceneAssistant;
    Handle<InWorldHiveView> _hiveView;
    Handle<BeeViewManager> _beeViewManager;
    Handle<OffScreenIndicatorPanel> _indicatorPanel;
    Handle<Node> _gridEntityRoot;
    Handle<Node> _panelRoot;
    Handle<Node> _indicatorRoot;
    Handle<Node> _beeEntityRoot;
    std::string _markerTemplate = "ExpeditionMarker";
    std::string _rebuildPanelTemplate = "BuildingStatusPanel";
    std::string _bannerTemplate = "NewLocationDiscovered";
    std::string _beeViewTemplate = "BeeView";
    std::string _helpTextTemplate = "UndiscoveredLocation";
    std::string _indicatorTemplate = "OffScreenIndicator";
};

}  // namespace Quillmere
