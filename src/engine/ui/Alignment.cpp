/*
 * Turns a field's text into an alignment by way of a table in which several names share one value.
 */
#include "engine/ui/Alignment.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

void Parse(const FieldText& field, Alignment& alignment) {
    using enum Alignment;
    constexpr std::pair<std::string_view, Alignment> NAMES[] = {
        {"start", Start}, {"left", Start}, {"top", Start},  {"center", Center},
        {"end", End},     {"right", End},  {"bottom", End}, {"stretch", Stretch}};
    const auto* found = std::ranges::find(NAMES, field.text, [](const auto& entry) { return entry.first; });
    // Fail must not return, since the next line reads through the entry that was found.
    if (found == std::end(NAMES)) field.Fail("start, left, top, center, end, right, bottom or stretch");
    alignment = found->second;
}

}  // namespace Quillmere
