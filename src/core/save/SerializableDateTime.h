#pragma once

#include "engine/base/Time.h"

namespace Quillmere {

class JsonValue;
class JsonWriter;

// A point in time in a save record. It comes back to the second, and within the years 1 to 9999.
struct SerializableDateTime {
    Quillmere::DateTime DateTime{};

    void WriteJson(JsonWriter& writer) const;
    void ReadJson(const JsonValue& json);
};

// A duration in a save record. It comes back to the second, and no longer than those years.
struct SerializableTimeSpan {
    Quillmere::TimeSpan TimeSpan{};

    void WriteJson(JsonWriter& writer) const;
    void ReadJson(const JsonValue& json);
};

}  // namespace Quillmere
