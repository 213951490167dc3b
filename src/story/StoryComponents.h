/*
 * Declares the single call that registers the story's components.
 */
#pragma once

namespace Quillmere {

class ComponentRegistry;

void RegisterStoryComponents(ComponentRegistry& registry);

}  // namespace Quillmere
