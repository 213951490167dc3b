#pragma once

#include "engine/base/Error.h"
#include "engine/base/Json.h"

namespace Quillmere::JsonHelper {

// The records of a data file, which is one object with the list "Items".
template <class T>
std::vector<T> FromJson(std::string_view json, std::string_view file) {
    const JsonValue root = JsonValue::Parse(json, file);
    const JsonValue* items = root.IsNull() ? nullptr : root.Find("Items");
    if (!items || items->IsNull()) throw Error("Failed to deserialise json: {}", json);

    std::vector<T> records;
    Json::Read(*items, records);
    return records;
}

}  // namespace Quillmere::JsonHelper
