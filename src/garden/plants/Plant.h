#pragma once

#include "garden/grid/ProgressableEntity.h"

namespace Quillmere {

// An entity whose every interaction needs a free gardener.
class Plant : public ProgressableEntity {
public:
    bool CanInteract() const override;

protected:
    using ProgressableEntity::ProgressableEntity;
};

}  // namespace Quillmere
