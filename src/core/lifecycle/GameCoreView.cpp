#include "core/lifecycle/GameCoreView.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

void GameCoreView::ReadFields(Fields& fields) {
    fields.Require("gameLoadingCanvas", _gameLoadingCanvas);
}

}  // namespace Quillmere
