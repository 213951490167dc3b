#pragma once

namespace Quillmere {

class ComponentRegistry;

// The HUD's scene components, by the names that scene files give them.
void RegisterHudComponents(ComponentRegistry& registry);

}  // namespace Quillmere
