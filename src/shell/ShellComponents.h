#pragma once

namespace Quillmere {

class ComponentRegistry;

// Lets scene files name the shell's components.
void RegisterShellComponents(ComponentRegistry& registry);

}  // namespace Quillmere
