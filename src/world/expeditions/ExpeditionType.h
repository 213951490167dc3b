#pragma once

namespace Quillmere {

// Saves hold the number.
enum class ExpeditionType { Story, Discovery, Site };

}  // namespace Quillmere
