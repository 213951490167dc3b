#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/Installer.h"

namespace Quillmere {

// Offers a status menu the factories of its rows, each from its own template, made under the menu.
class OverworldStatusHUDInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override;

private:
    void ReadFields(Fields& fields) override;

    Handle<Node> _root;
    std::string _titleTemplate = "OWStatusElementTitle";
    std::string _dividerTemplate = "OWStatusElementDivider";
    std::string _expeditionInProgressTemplate = "OWStatusElementExpeditionInProgress";
    std::string _expeditionAvailableTemplate = "OWStatusElementExpeditionAvailable";
    std::string _friendTemplate = "OWStatusElementFriend";
    std::string _buildingTemplate = "OWStatusElementBuilding";
};

}  // namespace Quillmere
