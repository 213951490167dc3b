#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scope.h"

namespace Quillmere {

// Fills its scene's scope with views and factories, after fields are read and before anything is injected.
class Installer : public Component {
public:
    virtual void InstallBindings(Scope& scope) = 0;
};

}  // namespace Quillmere
