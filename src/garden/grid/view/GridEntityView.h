#pragma once

#include <memory>

#include "core/data/DataStore.h"
#include "garden/grid/view/EntityView.h"

namespace Quillmere {

class ProgressableEntity;
class GridView;

// A view that stands on its entity's cell.
class GridEntityView : public EntityView {
public:
    // What every entity view factory is given.
    template <class EntityType>
    struct GridEntityViewCreationData {
        std::shared_ptr<EntityType> Entity;
        bool IsNew = false;  // made while the scene runs, not when it was set up
    };

    void Init(GridView& gridView) { _gridView = &gridView; }
    void Setup(std::shared_ptr<ProgressableEntity> entity);
    const std::shared_ptr<ProgressableEntity>& Entity() const { return _entity; }
    virtual void UpdateShowSelectedIcon(bool) {}

    // The display texts of the entity's item: its name, plural, use and where to get it.
    DataStore::BasicDataDetails BasicDataDetails;

protected:
    void Start() override;

    std::shared_ptr<ProgressableEntity> _entity;
    GridView* _gridView = nullptr;
};

}  // namespace Quillmere
