/*
 * Turns an element's attributes into typed values and keeps track of which were asked for. Text
 * and Connect both go through Take, which marks the attribute, and Records marks child records in
 * the same way. CheckAllRead then reports what is left unmarked, so it must come after all
 * reading. Pairs and edges are parsed through the list overload, so they accept commas or blanks.
 * A bad value fails at the place where its attribute was written.
 */
#include "engine/scene/Fields.h"

#include "engine/Engine.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Theme.h"

namespace Quillmere {
namespace {

template <class Number>
void ParseSingle(const FieldText& field, Number& value, std::string_view expected) {
    const auto number = ParseNumber<Number>(field.text);
    if (!number) field.Fail(expected);
    value = *number;
}

template <class Number>
void ParsePair(const FieldText& field, glm::vec<2, Number>& value) {
    std::vector<Number> numbers;
    Parse(field, numbers);
    if (numbers.empty() || numbers.size() > 2) field.Fail("one or two numbers");
    // "3" gives {3, 3} and "3 4" gives {3, 4}, as front and back are the same item in a list of
    // one.
    value = {numbers.front(), numbers.back()};
}

}  // namespace

Node& FieldText::Target() const {
    // The ID space decides which node is meant, since one id can occur in several uses of a
    // template. Without a builder there are no nodes to find.
    Node* target =
        builder && text.starts_with('#') ? builder->FindID(source.idSpace, text.substr(1)) : nullptr;
    if (!target) Fail("# and an id in this file");
    return *target;
}

void FieldText::Fail(std::string_view expected) const {
    source.origin.Fail(fmt::format("{}: expected {}, found \"{}\"", source.name, expected, text));
}

void Parse(const FieldText& field, bool& value) {
    if (field.text != "true" && field.text != "false") field.Fail("true or false");
    value = field.text == "true";
}

void Parse(const FieldText& field, int& value) {
    ParseSingle(field, value, "a whole number");
}

void Parse(const FieldText& field, float& value) {
    ParseSingle(field, value, "a number");
}

void Parse(const FieldText& field, std::string& value) {
    value = field.text;
}

void Parse(const FieldText& field, glm::vec2& value) {
    ParsePair(field, value);
}

void Parse(const FieldText& field, glm::ivec2& value) {
    ParsePair(field, value);
}

void Parse(const FieldText& field, Edges& value) {
    std::vector<float> sides;
    Parse(field, sides);
    const std::size_t count = sides.size();
    if (count != 1 && count != 2 && count != 4) field.Fail("one, two or four numbers");
    // The remainder repeats short lists: "4 8" picks items 0, 1, 0, 1 and gives left 4, top 8,
    // right 4, bottom 8, while a single number is picked four times.
    value = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

void Parse(const FieldText& field, Color& value) {
    const std::vector<std::string_view> words = Words(field.text);
    const auto color =
        words.size() == 1 || words.size() == 2 ? Theme::Of(field.Assets()).FindColor(words[0]) : std::nullopt;
    if (!color) field.Fail("a colour");
    value = *color;
    // The second word replaces the colour's own alpha: "ink 0.5" looks up ink, then sets `a` to
    // 0.5.
    if (words.size() == 2) Parse(field.With(words[1]), value.a);
}

void Parse(const FieldText& field, Handle<Node>& value) {
    value = &field.Target();
}

Fields::Fields(const Element& element, Node& node, SceneBuilder& builder)
    : _element(element),
      _assets(builder.GetEngine().Assets()),
      _node(&node),
      _builder(&builder),
      _isRead(element.attributes.size()) {
    for (const Element& child : element.children) {
        if (child.IsRecord()) _records.emplace_back(child, node, builder);
    }
}

Fields::Fields(const Element& element, AssetStore& assets)
    : _element(element), _assets(assets), _isRead(element.attributes.size()) {
    for (const Element& child : element.children) _records.emplace_back(child, assets);
}

std::optional<FieldText> Fields::Text(std::string_view name) {
    const Attribute* attribute = Take(name);
    if (!attribute) return std::nullopt;
    return FieldText{attribute->value, *attribute, _assets, _builder};
}

void Fields::Connect(std::string_view name, Event<>& event) {
    if (const Attribute* attribute = Take(name)) _builder->AddConnection({*_node, *attribute, event});
}

void Fields::Offer(std::string name, std::function<void()> handler) {
    _builder->AddHandler({*_node, std::move(name), std::move(handler)});
}

std::vector<Fields*> Fields::Records(std::string_view tag) {
    std::vector<Fields*> records;
    for (Fields& record : _records) {
        if (record._element.tag != tag) continue;
        record._isAskedFor = true;
        records.push_back(&record);
    }
    return records;
}

void Fields::CheckAllRead() const {
    for (std::size_t i = 0; i < _isRead.size(); ++i) {
        const Attribute& attribute = _element.attributes[i];
        if (!_isRead[i])
            attribute.origin.Fail(fmt::format("<{}> has no attribute \"{}\"", _element.tag, attribute.name));
    }
    for (const Fields& record : _records) {
        // Comes before the record's own check, so that an unknown element is reported as such and
        // not by its first attribute.
        if (!record._isAskedFor) record.Fail(fmt::format("unknown element <{}>", record._element.tag));
        record.CheckAllRead();
    }
}

const Attribute* Fields::Take(std::string_view name) {
    for (std::size_t i = 0; i < _isRead.size(); ++i) {
        // Marks all attributes of that name, not just the first. An element written from a
        // template can carry two "id" attributes, and an unmarked one would fail in CheckAllRead.
        // The first is the one returned.
        if (_element.attributes[i].name == name) _isRead[i] = true;
    }
    return _element.Find(name);
}

}  // namespace Quillmere
