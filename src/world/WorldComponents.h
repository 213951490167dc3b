/*
 * Declares the single call that registers the world's components.
 */
#pragma once

namespace Quillmere {

// A forward declaration is enough for a reference.
class ComponentRegistry;

void RegisterWorldComponents(ComponentRegistry& registry);

}  // namespace Quillmere
