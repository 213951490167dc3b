/*
 * Keeps a file's records in a vector in file order and maps each ID to its position there. Bad
 * content is reported, not thrown, so checking can go on.
 */
#include "content/Table.h"

namespace Quillmere::ContentCheck {

Table::Table(const Field& file, std::string_view listKey, std::string_view idKey) : _file(file) {
    for (const Field& entry : file[listKey].Entries()) {
        const Field record = entry.AsRecord(entry[idKey].Text());
        // On a duplicate the ID keeps pointing to the first record, yet iteration visits both.
        record.Expect(_indexByID.emplace(record.ID(), _records.size()).second, "is there twice");
        _records.push_back(record);
    }
}

Field Table::operator[](std::string_view id) const {
    if (const auto found = _indexByID.find(id); found != _indexByID.end()) return _records[found->second];
    const Field missing = _file.At(nullptr).AsRecord(std::string(id));
    missing.Report("is missing");
    return missing;
}

void Table::Require(const IDs& ids) const {
    // The lookup is made only for its report.
    for (const std::string& id : ids) (*this)[id];
}

IDs Table::Where(std::string_view key, std::string_view text) const {
    IDs ids;
    for (const Field& record : _records) {
        if (record[key].Text() == text) ids.push_back(record.ID());
    }
    return ids;
}

}  // namespace Quillmere::ContentCheck
