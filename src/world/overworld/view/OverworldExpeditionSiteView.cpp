/*
 * Ties a place on the map to an expedition site, choosing its picture from the site's progression
 * and fitting the tap area to that picture. If the site doesn't exist yet at setup, the view waits
 * for the manager to announce it. Taps are handed on to the expedition marker.
 */
#include "world/overworld/view/OverworldExpeditionSiteView.h"

#include "shell/assets/AssetLoader.h"
#include "world/expeditions/ExpeditionManager.h"
#include "world/overworld/OverworldManager.h"

namespace Quillmere {

void OverworldExpeditionSiteView::ReadFields(Fields& fields) {
    OverworldLocationView::ReadFields(fields);
    fields.Read("siteID", _expeditionSiteID);
    fields.Require("tapArea", _boxColliderArea);
}

void OverworldExpeditionSiteView::OnCreate() {
    _locationType = OverworldLocationType::ExpeditionSite;
    // The base class finds the place by _locationID, so the site ID replaces whatever was read for
    // that field.
    _locationID = _expeditionSiteID;
    if (!Picture().GetSprite()) {
        throw InvalidOperationError(
            "No sprite has been provided. A sprite MUST be provided for the site to function!");
    }
    if (_expeditionSiteID.empty()) {
        throw InvalidOperationError(
            "ExpeditionSiteView ${} has an invalid site ID ({})! Ensure the field is properly set in the "
            "scene via the "
            "inspector.",
            GetNode().Name(), _expeditionSiteID);
    }
}

// Gives null when the manager has no site under this ID; callers must check.
std::shared_ptr<ExpeditionSite> OverworldExpeditionSiteView::FindSite() const {
    const auto& sites = _expeditionManager->ExpeditionSites();
    const auto found = sites.find(_expeditionSiteID);
    return found == sites.end() ? nullptr : found->second;
}

void OverworldExpeditionSiteView::OnLoadComplete() {
    OverworldLocationView::OnLoadComplete();
    if (const auto site = FindSite()) _locationName = site->Name();
    if (!IsAwaitingDiscovery()) SetupOverworldView();
}

void OverworldExpeditionSiteView::SetupOverworldView() {
    if (const auto site = FindSite()) {
        SetupFromSite(*site);
        return;
    }
    // Dropping an earlier wait first means that repeated setup leaves one listener.
    _waitingForSite.Renew();
    _waitingForSite.Listen(_expeditionManager->OnExpeditionCreated,
                           Bind([this](const std::string& expeditionID) {
                               if (expeditionID != _expeditionSiteID) return;
                               _waitingForSite.Renew();
                               if (const auto site = FindSite()) SetupFromSite(*site);
                           }));
}

void OverworldExpeditionSiteView::SetupFromSite(const ExpeditionSite& site) {
    _locationName = site.Name();
    // Index 0 gives stage 1 and index 1 gives stage 2, while index 5 gives min(6, 3) = 3. With the
    // ID "mill", stage 2 loads "mill_02".
    _pictureStage = std::min(site.Progression().CurrentElementIndex() + 1, PICTURE_STAGES);
    Assets().LoadExpeditionSiteSpriteAsync(
        fmt::format("{}_{:02}", _expeditionSiteID, _pictureStage), Bind([this](const Sprite* sprite) {
            Picture().SetSprite(sprite);
            const Rect bounds = Picture().WorldBounds();
            // The bounds are read after the sprite changes and turned into local units, which the
            // collider's size and offset use.
            const Rect local{GetNode().ToLocal(bounds.min), GetNode().ToLocal(bounds.max)};
            _boxColliderArea->SetSize(local.Size());
            _boxColliderArea->SetOffset(local.Centre());
        }));
}

void OverworldExpeditionSiteView::HandleTap() {
    // An undiscovered site skips this check, so its tap can still reach a marker or show the help
    // text.
    if (IsDiscovered()) {
        const auto site = FindSite();
        if (!site || !site->CanInteract()) return;
    }
    PassPointerClickToExpeditionMarker(_locationID);
}

}  // namespace Quillmere
