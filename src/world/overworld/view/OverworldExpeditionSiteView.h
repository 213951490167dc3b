/*
 * Declares the map view for an expedition site, which reads its site from the manager and adapts
 * its picture and tap area to it.
 */
#pragma once

#include <memory>

#include "engine/input/Collider.h"
#include "world/overworld/view/OverworldLocationView.h"

namespace Quillmere {

class ExpeditionManager;
class ExpeditionSite;

// A site on the map. Its picture grows with the site's level, chosen when the map opens.
class OverworldExpeditionSiteView final : public OverworldLocationView {
public:
    static constexpr int PICTURE_STAGES = 3;

    // Must come before loading completes, since FindSite() uses the manager unchecked.
    void Init(ExpeditionManager& expeditionManager) { _expeditionManager = &expeditionManager; }

    int PictureStage() const { return _pictureStage; }

private:
    void ReadFields(Fields& fields) override;
    void OnCreate() override;
    void OnLoadComplete() override;
    void SetupOverworldView() override;
    void HandleTap() override;
    void SetupFromSite(const ExpeditionSite& site);
    std::shared_ptr<ExpeditionSite> FindSite() const;

    ExpeditionManager* _expeditionManager = nullptr;
    std::string _expeditionSiteID;
    Handle<BoxCollider> _boxColliderArea;
    // Holds the wait for the site's creation; renewing it ends that wait.
    Lifetime _waitingForSite;
    // Stays 0 until the site has been found and set up.
    int _pictureStage = 0;
};

}  // namespace Quillmere
