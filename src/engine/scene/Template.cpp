/*
 * Turns an XML file into an expanded element tree once, then builds nodes from that tree on each
 * request. Instantiating goes in a fixed order: make the nodes, read their fields, inject,
 * prepare, create. Creation comes last, so that creation hooks find fields and collaborators in
 * place.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Expander.h"
#include "engine/scene/SceneBuilder.h"

namespace Quillmere {

std::string Template::AddressOf(std::string_view name) {
    return fmt::format("Assets/Templates/{}.xml", name);
}

std::unique_ptr<Template> Template::Load(AssetStore& assets, const std::string& address) {
    const auto xml = assets.ReadFile(address);
    if (!xml) return nullptr;

    Element root;
    Expander expander(assets);
    expander.ApplyTemplate(root, Element::Parse(*xml, address, "Template"));
    expander.Expand(root);
    return std::make_unique<Template>(std::move(root));
}

Node& Template::Instantiate(Node& parent, const Scope& scope,
                            const std::function<void(Node&)>& prepare) const {
    SceneBuilder builder(parent);
    Node& root = builder.Make(_root);
    try {
        builder.ReadFields();
        builder.Inject(scope);
        if (prepare) prepare(root);
    } catch (...) {
        // The nodes already stand under the parent, so a failure before creation has to take them
        // away again.
        root.Destroy();
        throw;
    }
    builder.Create();
    return root;
}

}  // namespace Quillmere
