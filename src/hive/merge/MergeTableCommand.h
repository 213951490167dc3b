/*
 * Describes changes to the merge table as plain data. A MergeTableCommand lists operations that
 * MergeTableGrid runs from front to back, and a HexTileChangeRecord tells where one item would go,
 * so that a preview can be drawn without touching the table.
 */
#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/base/Error.h"
#include "hive/merge/HexCoordinates.h"

namespace Quillmere {

// One action of the player on the merge table, worked out ahead so that it can be previewed.
struct MergeTableCommand {
    enum class MergeTableOperationType { Move, Swap, Clear, Merge };
    using enum MergeTableOperationType;

    struct MergeTableOperation {
        MergeTableOperationType OperationType = Move;
        HexCoordinates Origin;  // a Clear has none
        HexCoordinates Target;

        bool operator==(const MergeTableOperation&) const = default;
    };

    // The order matters: making room at a cell has to come before the move into it.
    std::vector<MergeTableOperation> Operations;

    bool HasMerge() const {
        return std::ranges::count(Operations, Merge, &MergeTableOperation::OperationType) > 0;
    }

    static MergeTableOperation BuildMoveOperation(HexCoordinates origin, HexCoordinates target) {
        return {Move, origin, target};
    }
    static MergeTableOperation BuildSwapOperation(HexCoordinates origin, HexCoordinates target) {
        return {Swap, origin, target};
    }
    static MergeTableOperation BuildMergeOperation(HexCoordinates origin, HexCoordinates target) {
        return {Merge, origin, target};
    }
    // The origin is left at its default of (0, 0), which is a real position and must not be read
    // as one here.
    static MergeTableOperation BuildClearOperation(HexCoordinates target) { return {Clear, {}, target}; }
};

// Where an operation would take one item. Without an origin it arrives; without a destination it leaves.
struct HexTileChangeRecord {
    // Only this exact pair means "no position", so cells with ordinary negative coordinates remain
    // valid.
    static constexpr glm::ivec2 INVALID_GRID_POSITION{std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::min()};

    glm::ivec2 OriginGridPosition;
    glm::ivec2 DestinationGridPosition;

    // One missing end is allowed, as when a cleared item leaves the table. With both missing the
    // record would describe no item at all, so it throws.
    HexTileChangeRecord(glm::ivec2 origin, glm::ivec2 destination)
        : OriginGridPosition(origin), DestinationGridPosition(destination) {
        if (!IsOriginValid() && !IsDestinationValid()) {
            throw ArgumentError(
                "Cannot create a HexTileChangeRecord with both Origin and Destination being invalid!");
        }
    }

    bool IsOriginValid() const { return OriginGridPosition != INVALID_GRID_POSITION; }
    bool IsDestinationValid() const { return DestinationGridPosition != INVALID_GRID_POSITION; }

    bool operator==(const HexTileChangeRecord&) const = default;
};

}  // namespace Quillmere
