/*
 * Ties a view to its entity and puts it on the entity's cell. Setup needs the data store from
 * EntityView's Init, and it must precede Start, which reads the entity's position.
 */
#include "garden/grid/view/GridEntityView.h"

#include "garden/grid/ProgressableEntity.h"
#include "garden/grid/view/GridView.h"

namespace Quillmere {

void GridEntityView::Setup(std::shared_ptr<ProgressableEntity> entity) {
    _entity = std::move(entity);
    GetNode().SetName(_entity ? _entity->ItemID() : "");
    if (_entity) BasicDataDetails = _dataStore->GetBasicDataDetailsForID(_entity->ItemID());
}

void GridEntityView::Start() {
    if (_entity)
        GetNode().SetPosition(_gridView->ConvertGridPositionToWorldPosition(_entity->GridPosition()));
    UpdateZPosition();
}

}  // namespace Quillmere
