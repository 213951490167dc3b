#pragma once

#include "engine/scene/Installer.h"

namespace Quillmere {

// Offers the tutorial HUD's scene the factories of its panels and arrows, which stand under their roots.
class TutorialHUDInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override;

private:
    void ReadFields(Fields& fields) override;

    Handle<Node> _tutorialPanelRoot;
    Handle<Node> _tutorialArrowRoot;
    std::string _tutorialPanelTemplate;
    std::string _tutorialArrowTemplate;
};

}  // namespace Quillmere
