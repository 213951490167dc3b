#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <glm/glm.hpp>

#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/JsonValue.h"
#include "engine/base/JsonWriter.h"

// The one mapping between records and JSON, for saves, game data and configuration.
//
// A record joins with one line, BOOST_DESCRIBE_STRUCT(Name, (Bases), (Fields)); its keys are those names, in
// that order, bases first. A type with a form of its own has the members WriteJson and ReadJson instead.
// Nothing is written as null: an empty optional is written as a fresh value. Reading ignores unknown keys,
// and a field whose key is missing or null keeps the value it has.
namespace Quillmere::Json {
namespace Detail {

template <class T, template <class...> class Template>
constexpr bool IS_A = false;
template <template <class...> class Template, class... Args>
constexpr bool IS_A<Template<Args...>, Template> = true;

template <class T>
concept Point = std::same_as<T, glm::vec2> || std::same_as<T, glm::ivec2>;

template <class Record, class Visitor>
void ForEachField(Record& record, Visitor visit) {
    using Plain = std::remove_const_t<Record>;
    if constexpr (Point<Plain>) {
        visit("x", record.x);
        visit("y", record.y);
    } else {
        using namespace boost::describe;
        boost::mp11::mp_for_each<describe_members<Plain, mod_public | mod_inherited>>(
            [&](auto field) { visit(field.name, record.*field.pointer); });
    }
}

}  // namespace Detail

template <class T>
void Write(JsonWriter& writer, const T& value) {
    if constexpr (requires { value.WriteJson(writer); }) {
        value.WriteJson(writer);
    } else if constexpr (std::same_as<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        writer.Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::floating_point<T>) {
        writer.Number(value);
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        writer.String(value);
    } else if constexpr (Detail::IS_A<T, std::optional>) {
        value ? Write(writer, *value) : Write(writer, typename T::value_type{});
    } else if constexpr (Detail::IS_A<T, std::vector>) {
        writer.BeginArray();
        for (const auto& element : value) Write(writer, element);
        writer.EndArray();
    } else {
        writer.BeginObject();
        Detail::ForEachField(value, [&](std::string_view key, const auto& field) {
            writer.Key(key);
            Write(writer, field);
        });
        writer.EndObject();
    }
}

template <class T>
void Read(const JsonValue& json, T& value) {
    if constexpr (requires { value.ReadJson(json); }) {
        value.ReadJson(json);
    } else if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::signed_integral<T>) {
        value = static_cast<T>(json.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        Read(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::floating_point<T>) {
        if (std::abs(json.AsNumber()) > std::numeric_limits<T>::max()) json.Fail("the number is too large");
        value = static_cast<T>(json.AsNumber());
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.AsString();
    } else if constexpr (std::same_as<T, Color>) {
        const auto color = Color::FromHex(json.AsString());
        if (!color) json.Fail("expected a colour such as \"#f2a51f\"");
        value = *color;
    } else if constexpr (Detail::IS_A<T, std::optional>) {
        Read(json, value.emplace());
    } else if constexpr (Detail::IS_A<T, std::vector>) {
        value.clear();
        for (const JsonValue& element : json.AsArray()) Read(element, value.emplace_back());
    } else {
        Detail::ForEachField(value, [&](std::string_view key, auto& field) {
            if (const JsonValue* member = json.Find(key); member && !member->IsNull()) Read(*member, field);
        });
    }
}

template <class T>
std::string ToText(const T& value) {
    JsonWriter writer;
    Write(writer, value);
    return writer.Text();
}

// Throws a FileError that names `file` and the line.
template <class T>
T FromText(std::string_view text, std::string_view file) {
    T value{};
    Read(JsonValue::Parse(text, file), value);
    return value;
}

}  // namespace Quillmere::Json
