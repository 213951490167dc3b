/*
 * Writes a date or a duration as a JSON object that holds one whole number of seconds, and reads
 * it back through a shared pair of helpers. When the key is absent or null, reading leaves the
 * member as it was, so a field's default stands.
 */
#include "core/save/SerializableDateTime.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/time/DateTimeExtensions.h"
#include "engine/base/JsonValue.h"
#include "engine/base/JsonWriter.h"

namespace Quillmere {
namespace {

constexpr std::string_view DATE_KEY = "unixTimestamp";
constexpr std::string_view SPAN_KEY = "ts";

void WriteSeconds(JsonWriter& writer, std::string_view key, std::int64_t seconds) {
    writer.BeginObject();
    writer.Key(key);
    writer.Integer(seconds);
    writer.EndObject();
}

// Takes any number, so that one wild date does not cost the player the whole save.
std::optional<std::int64_t> ReadSeconds(const JsonValue& json, std::string_view key) {
    // The years 1 to 9999 span 315,537,897,599 seconds, so the distance between any two dates in
    // them fits. ToDateTime then clamps a date more tightly.
    constexpr double LIMIT = DateTimeExtensions::MAX_TIMESTAMP - DateTimeExtensions::MIN_TIMESTAMP;
    const JsonValue* seconds = json.Find(key);
    if (!seconds || seconds->IsNull()) return std::nullopt;
    // Clamping comes first because llround has no defined result for a number beyond its range.
    return std::llround(std::clamp(seconds->AsNumber(), -LIMIT, LIMIT));
}

}  // namespace

void SerializableDateTime::WriteJson(JsonWriter& writer) const {
    WriteSeconds(writer, DATE_KEY, DateTimeExtensions::ToUnixTimestamp(DateTime));
}

void SerializableDateTime::ReadJson(const JsonValue& json) {
    if (const auto seconds = ReadSeconds(json, DATE_KEY)) DateTime = DateTimeExtensions::ToDateTime(*seconds);
}

void SerializableTimeSpan::WriteJson(JsonWriter& writer) const {
    WriteSeconds(writer, SPAN_KEY, std::chrono::round<std::chrono::seconds>(TimeSpan).count());
}

void SerializableTimeSpan::ReadJson(const JsonValue& json) {
    if (const auto seconds = ReadSeconds(json, SPAN_KEY)) TimeSpan = std::chrono::seconds(*seconds);
}

}  // namespace Quillmere
