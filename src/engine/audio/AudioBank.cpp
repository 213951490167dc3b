/*
 * Turns the JSON text of an audio bank into maps of buses, parameters and events, and evaluates
 * the curves by which layers follow parameters. Parse reads the parameters first, then each bus
 * with its events, whose layers are checked against those parameters. The checks made here are
 * what lets later code look up a layer's parameter or an event's bus without testing for it.
 */
#include "engine/audio/AudioBank.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "engine/base/Json.h"

namespace Quillmere {

// Bus and Layers are not listed because AddEvent fills them in itself.
BOOST_DESCRIBE_STRUCT(AudioLayer, (), (File, Volume, Parameter, Curve))
BOOST_DESCRIBE_STRUCT(AudioEvent, (), (Path, Loop, FadeIn, FadeOut))
BOOST_DESCRIBE_STRUCT(AudioParameter, (), (Value, Glide))

namespace {

std::span<const JsonValue> Elements(const JsonValue& json, std::string_view key) {
    if (const JsonValue* list = json.Find(key)) return list->AsArray();
    return {};
}

// Adds the entry that `json` names under `key`.
template <class T>
auto& Declare(AudioBank::ByName<T>& entries, const JsonValue& json, std::string_view key) {
    const JsonValue* name = json.Find(key);
    if (!name) json.Fail(fmt::format("\"{}\" is missing", key));
    const auto [entry, isNew] = entries.try_emplace(name->AsString());
    if (!isNew) json.Fail(fmt::format("\"{}\" is declared twice", entry->first));
    return *entry;
}

AudioLayer ReadLayer(const JsonValue& json, const AudioBank& bank) {
    AudioLayer layer;
    Json::Read(json, layer);
    if (layer.File.empty()) json.Fail("\"File\" is missing");
    if (layer.Volume < 0 || layer.Volume > 1) json.Fail("\"Volume\" must be from 0 to 1");
    if (layer.Parameter.empty() != layer.Curve.empty()) json.Fail("\"Parameter\" and \"Curve\" go together");
    if (!layer.Parameter.empty() && !bank.Parameters.contains(layer.Parameter)) {
        json.Fail(fmt::format("there is no parameter \"{}\"", layer.Parameter));
    }
    // Equal x values are allowed and make the gain jump. GainAt's binary search depends on this
    // order.
    if (!std::ranges::is_sorted(layer.Curve, {}, &glm::vec2::x)) json.Fail("a curve's x must not fall");
    return layer;
}

// All buses share one map of events, so a path must be unique across the whole bank.
void AddEvent(const JsonValue& json, const std::string& bus, AudioBank& bank) {
    AudioEvent& event = Declare(bank.Events, json, "Path").second;
    Json::Read(json, event);
    event.Bus = bus;
    for (const JsonValue& layer : Elements(json, "Layers")) event.Layers.push_back(ReadLayer(layer, bank));
    if (event.Layers.empty()) json.Fail("an event needs at least one layer");
}

}  // namespace

float AudioLayer::GainAt(float value) const {
    // Needs a curve with at least one point. `next` lies strictly above the value, so the division
    // below never sees a zero width. Between (0, 0) and (10, 1), a value of 2.5 gives 0.25.
    const auto next = std::ranges::upper_bound(Curve, value, {}, &glm::vec2::x);
    if (next == Curve.begin()) return next->y;
    const glm::vec2 previous = *std::prev(next);
    if (next == Curve.end()) return previous.y;
    return std::lerp(previous.y, next->y, (value - previous.x) / (next->x - previous.x));
}

AudioBank AudioBank::Parse(std::string_view text, std::string_view file) {
    const JsonValue json = JsonValue::Parse(text, file);
    AudioBank bank;
    for (const JsonValue& parameter : Elements(json, "Parameters")) {
        Json::Read(parameter, Declare(bank.Parameters, parameter, "Name").second);
    }
    for (const JsonValue& bus : Elements(json, "Buses")) {
        auto& [path, volume] = Declare(bank.BusVolumes, bus, "Path");
        // A newly added entry holds 0, which would mute the bus.
        volume = 1;
        for (const JsonValue& event : Elements(bus, "Events")) AddEvent(event, path, bank);
    }
    return bank;
}

}  // namespace Quillmere
