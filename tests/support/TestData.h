#pragma once

#include <string_view>

#include "core/data/DataStore.h"
#include "core/items/CurrencyType.h"
#include "engine/base/Json.h"

namespace Quillmere {

// Adds records, written as in a data file but without the wrapper, and files their categories:
//     AddRecords(data, &ItemData::Refine, R"({"ID": "ITEM_TWIG"}, {"ID": "ITEM_MOSS", "Name": "Moss"})");
template <class Record, class Raw>
void AddRecords(DataStore& data, Record (*refine)(const Raw&), std::string_view records) {
    for (const Raw& raw : Json::FromText<std::vector<Raw>>(fmt::format("[{}]", records), "test data")) {
        data.Provider<Record>().AddItem(refine(raw));
    }
    data.RebuildInventoryCategoryLookup();
}

// For the kinds that have no raw form: AddRecords<UpgradeTokenData>(data, R"({"ID": "UPGRADE_ROOF"})");
template <class Record>
void AddRecords(DataStore& data, std::string_view records) {
    AddRecords(data, +[](const Record& record) { return record; }, records);
}

// A store that holds the five currencies, each named after its ID.
inline DataStore DataWithCurrencies() {
    DataStore data;
    for (const char* id : CurrencyType::All) {
        AddRecords(data, &ItemData::Refine,
                   fmt::format(R"({{"ID": "{0}", "Name": "{0}", "Plural": "{0}"}})", id));
    }
    return data;
}

}  // namespace Quillmere
