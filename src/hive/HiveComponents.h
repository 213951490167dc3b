/*
 * Declares the function that registers the hive's components with a registry.
 */
#pragma once

namespace Quillmere {

class ComponentRegistry;

void RegisterHiveComponents(ComponentRegistry& registry);

}  // namespace Quillmere
