#pragma once

#include <set>

#include "engine/scene/AssetStore.h"
#include "engine/scene/Element.h"

namespace Quillmere {

// Writes a file's styles and <Use> elements out in full, leaving only components and their attributes.
//
// Both work alike. The definition's attributes are defaults for the user's. Its elements are copied in, with
// each value "$name" replaced by the user's attribute of that name, each element whose if="$name" finds none
// left out, and <Slot/> replaced by the user's own children.
class Expander {
public:
    explicit Expander(AssetStore& assets) : _assets(assets) {}

    void Expand(Element& element, int depth = 0);
    // Turns a <Use> into the root element of the given <Template>.
    void ApplyTemplate(Element& user, Element definition);

private:
    struct Substitution {
        const Element& user;
        std::set<std::string> taken;
        bool filledSlot = false;
    };

    Element FindTemplate(const Attribute& name);
    void ApplyStyles(Element& element);
    std::vector<const Element*> StylesOf(const Element& element);
    // Leaves the user with the attributes and children that the parts did not take.
    static void Substitute(std::vector<Element>& parts, Element& user);
    static void Substitute(std::vector<Element>& parts, Substitution& substitution);

    AssetStore& _assets;
    int _lastIDSpace = 0;
};

}  // namespace Quillmere
