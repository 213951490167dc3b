#pragma once

#include "engine/scene/Installer.h"

namespace Quillmere {

// The core scene's installer. Everything the core scene needs is application-wide and bound before any scene
// loads, so it has nothing of its own to add.
class CoreLogicInstaller final : public Installer {
public:
    void InstallBindings(Scope&) override {}
};

}  // namespace Quillmere
