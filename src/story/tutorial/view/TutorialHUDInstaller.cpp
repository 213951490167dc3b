/*
 * Gives the tutorial HUD's scope one factory for panels and one for arrows. ReadFields takes the
 * two roots and template names from the scene, and InstallBindings builds the factories from them,
 * so the fields have to be read first.
 */
#include "story/tutorial/view/TutorialHUDInstaller.h"

#include "engine/scene/Fields.h"
#include "story/tutorial/view/TutorialHelperArrow.h"
#include "story/tutorial/view/TutorialPanel.h"

namespace Quillmere {
namespace {

// Renames each new copy after its kind, for searches and play scripts.
template <class Factory>
std::unique_ptr<Factory> Under(const Scope& scope, const std::string& templateName, Handle<Node> root,
                               std::string name) {
    // Captures the handle and the name by copy, because the callback outlives this call. The root
    // is checked when the callback runs, so a root destroyed in the meantime gives an error that
    // names the kind.
    return std::make_unique<Factory>(scope, templateName, [root, name]() -> Node& {
        if (!root) throw InvalidOperationError("The tutorial HUD's root for {} has gone.", name);
        return *root;
    });
}

}  // namespace

void TutorialHUDInstaller::ReadFields(Fields& fields) {
    fields.Require("tutorialPanelRoot", _tutorialPanelRoot);
    fields.Require("tutorialArrowRoot", _tutorialArrowRoot);
    fields.Require("tutorialPanelPrefab", _tutorialPanelTemplate);
    fields.Require("tutorialArrowPrefab", _tutorialArrowTemplate);
}

void TutorialHUDInstaller::InstallBindings(Scope& scope) {
    scope.Own(
        Under<TutorialPanel::Factory>(scope, _tutorialPanelTemplate, _tutorialPanelRoot, "TutorialPanel"));
    scope.Own(Under<TutorialHelperArrow::Factory>(scope, _tutorialArrowTemplate, _tutorialArrowRoot,
                                                  "TutorialHelperArrow"));
}

}  // namespace Quillmere
