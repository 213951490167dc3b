#pragma once

namespace Quillmere {

class Fields;
class Node;

// Reads the attributes that every node has: its name, its place and size, and its wishes in a layout.
void ReadPlacement(Fields& fields, Node& node);

}  // namespace Quillmere
