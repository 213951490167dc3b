#pragma once

namespace Quillmere {

// A garden grown full, with a hundred flowers and its bees at work: the cost of a frame's logic and draw
// list.
void MeasureFullGarden();

}  // namespace Quillmere
