#pragma once

namespace Quillmere {

class ComponentRegistry;

// Lets scene files name the HUD's components.
void RegisterHudComponents(ComponentRegistry& registry);

}  // namespace Quillmere
