/*
 * Converts a bundle from its file form, copying the texts and parsing each of the three selections
 * into item amounts.
 */
#include "core/data/ItemBundleData.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Quillmere {
namespace {

// Looser than other item lists: whatever follows a second colon is ignored.
ItemCollection ParseSelection(const std::vector<std::string>& texts) {
    ItemCollection selection;
    for (const std::string& text : texts) {
        const auto pieces = Split(text, ':');
        // "ITEM_A:3:x" splits into three pieces, of which the ID and the "3" are used; "ITEM_A"
        // alone gives one piece and throws. An empty list yields an empty selection.
        if (pieces.size() < 2) throw ArgumentError("The bundle entry \"{}\" has no amount.", text);
        selection.emplace_back(pieces[0], ItemAmount::ParseAmount(pieces[1]));
    }
    return selection;
}

}  // namespace

ItemBundleData ItemBundleData::Refine(const ItemBundleDataRaw& raw) {
    return {{raw.ID},
            raw.Name,
            raw.Plural,
            raw.Description,
            ParseSelection(raw.ItemSelection1),
            ParseSelection(raw.ItemSelection2),
            ParseSelection(raw.ItemSelection3)};
}

}  // namespace Quillmere
