/*
 * Declares the plant view for trees, which differs from its base in how it starts and picks its
 * sprite, and the factory that makes it.
 */
#pragma once

#include "garden/plants/Tree.h"
#include "garden/plants/view/PlantView.h"

namespace Quillmere {

// A tree on the grid, drawn by its stage.
class TreeView final : public PlantView {
public:
    using CreationData = GridEntityViewCreationData<Tree>;
    class Factory : public TemplateFactory<TreeView> {
    public:
        using TemplateFactory::TemplateFactory;
        TreeView& Create(const CreationData& creationData) const {
            // Setup runs inside Make and gets just the entity.
            return Make([&](TreeView& view) { view.Setup(creationData.Entity); });
        }
    };

    void UpdatePlantSprite() override;

private:
    void Start() override;
};

}  // namespace Quillmere
