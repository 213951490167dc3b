#pragma once

namespace Quillmere {

struct FieldText;

// Where something lies in the room it has. The start is the left, or the top.
enum class Alignment { Start, Center, End, Stretch };

// Also takes "left", "top", "right" and "bottom".
void Parse(const FieldText& field, Alignment& alignment);

// How much of the spare room comes before. What cannot stretch is centred.
constexpr float Lead(Alignment alignment, float spare) {
    return alignment == Alignment::Start ? 0 : alignment == Alignment::End ? spare : spare / 2;
}

}  // namespace Quillmere
