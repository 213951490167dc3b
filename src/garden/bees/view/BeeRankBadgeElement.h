/*
 * Declares a rank badge and the factory that makes it: Create writes the role, rank, title and
 * reached flag, and Start turns them into text and picture.
 */
#pragma once

#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/assets/AssetLoader.h"

namespace Quillmere {

// One of a bee's five ranks, with its title; its badge shows only once the bee has reached it.
class BeeRankBadgeElement final : public Component {
public:
    class Factory : public TemplateFactory<BeeRankBadgeElement> {
    public:
        using TemplateFactory::TemplateFactory;

        BeeRankBadgeElement& Create(std::string beeRoleID, int rankNumber, std::string beeRankTitle,
                                    bool beeHasThisRank) const {
            // The fields are filled inside Make's callback because Start reads them and does
            // nothing when the role is empty.
            return Make([&](BeeRankBadgeElement& badge) {
                badge._beeRoleID = std::move(beeRoleID);
                badge._beeRankNumber = rankNumber;
                badge._beeRankTitle = std::move(beeRankTitle);
                badge._beeHasThisRank = beeHasThisRank;
            });
        }
    };

    // The loader is borrowed and must be set before Start asks it for the picture.
    void Init(AssetLoader& assetLoader) { _assetLoader = &assetLoader; }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;

    AssetLoader* _assetLoader = nullptr;
    Handle<Text> _rankText;
    Handle<Image> _rankIconImage;
    std::string _beeRoleID;
    int _beeRankNumber = 1;
    std::string _beeRankTitle;
    bool _beeHasThisRank = false;
};

}  // namespace Quillmere
