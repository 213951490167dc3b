/*
 * Holds the shared steps of the status menu's rows, panning the map's camera to a place and
 * hanging a row in its section, together with the heading that folds a section.
 */
#include "world/status/view/OWStatusElementBase.h"

#include "core/lifecycle/GameCore.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "shell/camera/CameraController.h"
#include "world/overworld/view/OverworldLocationView.h"
#include "world/overworld/view/OverworldView.h"

namespace Quillmere {

void OWStatusElementBase::PanToLocation(const std::string& locationID) const {
    const OverworldView* view = _scenes->Find<OverworldView>();
    CameraController* camera = _gameCore->MainCameraController();
    // The registration test must come before the lookup below, which throws for an unknown place.
    if (!view || !camera || !view->IsOverworldLocationViewRegistered(locationID)) return;
    const glm::vec2 place = view->GetOverworldLocationView(locationID).GetNode().Position();
    camera->PanToPoint(place);
}

// Without a content node the row keeps the parent it has, but its scale is still set to 1.
void OWStatusElementBase::PlaceIn(const SectionContainers& section) {
    if (section.Content) GetNode().SetParent(*section.Content);
    GetNode().SetScale(1);
}

void OWStatusElementTitle::ReadFields(Fields& fields) {
    fields.Require("title", _title);
    fields.Require("button", _button);
    fields.Require("border", _borderImage);
}

void OWStatusElementTitle::Setup(const std::string& titleName, const SectionContainers& section) {
    _title->SetText(titleName);
    _sectionContainer = section;
    Listen(_button->OnClick, &OWStatusElementTitle::HandleButtonClicked);
    _borderImage->SetAlpha(0);
}

// The first row decides for the whole section: if it is active, all rows are hidden, otherwise all
// are shown, so mixed rows become alike after one tap. The border is visible while the section is
// folded. An empty section changes nothing.
void OWStatusElementTitle::HandleButtonClicked() {
    if (!_sectionContainer.Content) return;
    const auto rows = _sectionContainer.Content->Children();
    if (rows.empty()) return;
    _borderImage->SetAlpha(1);
    const bool isOpen = rows.front()->IsActive();
    if (!isOpen) _borderImage->SetAlpha(0);
    for (Node* row : rows) row->SetActive(!isOpen);
}

}  // namespace Quillmere
