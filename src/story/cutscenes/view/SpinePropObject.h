#pragma once

#include <string_view>

#include "engine/animation/Skeleton.h"

namespace Quillmere {

struct SkeletonData;

// A cut-out figure that a cutscene places, moves and animates.
class SpinePropObject final : public Component {
public:
    Skeleton& PropSelectionGraphic() const { return *_propSelectionGraphic; }

    // Replaces what the figure showed.
    void SetSkeleton(const SkeletonData* skeletonDataAsset);
    ClipHandle SetAnimation(std::string_view animationName, bool shouldLoop);

private:
    void ReadFields(Fields& fields) override;

    Handle<Skeleton> _propSelectionGraphic;
};

}  // namespace Quillmere
