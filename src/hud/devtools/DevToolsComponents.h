/*
 * Declares the one call that registers the developer tools' behaviours.
 */
#pragma once

namespace Quillmere {

class ComponentRegistry;

void RegisterDevToolsComponents(ComponentRegistry& registry);

}  // namespace Quillmere
