#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include <list>

#include "engine/base/Color.h"
#include "engine/base/Strings.h"
#include "engine/scene/AssetStore.h"
#include "engine/scene/Element.h"
#include "engine/scene/Node.h"

namespace Quillmere {

class SceneBuilder;

// One attribute's value on its way into a field. A type can be a field if it has a Parse overload.
struct FieldText {
    std::string_view text;
    const Attribute& source;
    AssetStore& assets;
    SceneBuilder* builder;  // null in a file that makes no nodes

    FieldText With(std::string_view piece) const { return {piece, source, assets, builder}; }
    AssetStore& Assets() const { return assets; }
    // The node that a "#name" refers to.
    Node& Target() const;
    [[noreturn]] void Fail(std::string_view expected) const;
};

void Parse(const FieldText& field, bool& value);
void Parse(const FieldText& field, int& value);
void Parse(const FieldText& field, float& value);
void Parse(const FieldText& field, std::string& value);
// "x y", or one number for both.
void Parse(const FieldText& field, glm::vec2& value);
void Parse(const FieldText& field, glm::ivec2& value);
// "all", "horizontal vertical" or "left top right bottom".
void Parse(const FieldText& field, Edges& value);
// A theme colour or "#rrggbb[aa]", then an optional opacity: "ink 0.5".
void Parse(const FieldText& field, Color& value);
void Parse(const FieldText& field, Handle<Node>& value);

template <class T>
void Parse(const FieldText& field, Handle<T>& value) {
    value = field.Target().template Get<T>();
    if (!value) field.Fail("a node with the right component");
}

template <class Asset>
void Parse(const FieldText& field, const Asset*& value) {
    const std::string address = Asset::AddressOf(field.text);
    value = field.Assets().Find<Asset>(address);
    if (!value) field.source.origin.Fail(fmt::format("{}: there is no {}", field.source.name, address));
}

// An enumeration that has a BOOST_DESCRIBE_ENUM, by name in any letter case.
template <class Enum>
    requires std::is_enum_v<Enum>
void Parse(const FieldText& field, Enum& value) {
    std::vector<std::string_view> names;
    bool isFound = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto enumerator) {
        names.push_back(enumerator.name);
        if (!EqualsIgnoreCase(field.text, enumerator.name)) return;
        value = enumerator.value;
        isFound = true;
    });
    if (!isFound) field.Fail(fmt::format("one of {}", fmt::join(names, ", ")));
}

template <class T>
void Parse(const FieldText& field, std::optional<T>& value) {
    Parse(field, value.emplace());
}

// Separated by commas where there are any, otherwise by blanks.
template <class T>
void Parse(const FieldText& field, std::vector<T>& values) {
    const bool hasCommas = field.text.find(',') != std::string_view::npos;
    values.clear();
    for (const std::string_view piece : hasCommas ? Split(field.text, ',') : Words(field.text)) {
        Parse(field.With(Trim(piece)), values.emplace_back());
    }
}

// An element's attributes, as its component reads them. Whatever nobody reads is an error in the file.
class Fields {
public:
    Fields(const Element& element, Node& node, SceneBuilder& builder);
    // For a file that makes no nodes, and so has no handlers either. Every child element is a record.
    Fields(const Element& element, AssetStore& assets);

    // The attribute unparsed, for a value whose meaning depends on more than its type.
    std::optional<FieldText> Text(std::string_view name);
    FieldText RequireText(std::string_view name) { return *Text(_element.Require(name).name); }

    // Leaves the value alone, and gives false, when the attribute is not there.
    template <class T>
    bool Read(std::string_view name, T& value) {
        const std::optional<FieldText> field = Text(name);
        if (field) Parse(*field, value);
        return field.has_value();
    }
    template <class T>
    void Require(std::string_view name, T& value) {
        Parse(RequireText(name), value);
    }
    template <class T>
    T Get(std::string_view name, T fallback = {}) {
        Read(name, fallback);
        return fallback;
    }
    // As Read, for a number or a pair that must be above zero.
    template <class T>
    bool ReadPositive(std::string_view name, T& value) {
        if (!Read(name, value)) return false;
        if (const glm::vec2 pair(value); pair.x <= 0 || pair.y <= 0) Text(name)->Fail("more than 0");
        return true;
    }

    // Lets the file's controls call a method by name: onClick="Close".
    template <class View, class Method>
    void Offer(std::string name, View* view, Method method) {
        Offer(std::move(name), view->Bind(method));
    }
    // Connects an event to the handler that the attribute names, if it is there. Where several components
    // offer that name, the one nearest above this node is meant.
    void Connect(std::string_view name, Event<>& event);

    // The lower-case child elements of one kind, such as a tile layer's <tile> legend.
    std::vector<Fields*> Records(std::string_view tag);

    [[noreturn]] void Fail(std::string_view problem) const { _element.origin.Fail(problem); }
    void CheckAllRead() const;

private:
    const Attribute* Take(std::string_view name);
    void Offer(std::string name, std::function<void()> handler);

    const Element& _element;
    AssetStore& _assets;
    Node* _node = nullptr;
    SceneBuilder* _builder = nullptr;
    std::vector<bool> _isRead;
    std::list<Fields> _records;
    bool _isAskedFor = false;
};

}  // namespace Quillmere
