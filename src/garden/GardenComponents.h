#pragma once

namespace Quillmere {

class ComponentRegistry;

// Lets scene files name the shell's components.
void RegisterGardenComponents(ComponentRegistry& registry);

}  // namespace Quillmere
