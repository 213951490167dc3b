#pragma once

#include "content/Field.h"

namespace Quillmere::ContentCheck {

// The records of one file, in its order and by ID.
class Table {
public:
    // `file` is the whole file, `listKey` its list of records and `idKey` what identifies each.
    Table(const Field& file, std::string_view listKey, std::string_view idKey);

    std::string_view FileName() const { return _file._file; }
    auto begin() const { return _records.begin(); }
    auto end() const { return _records.end(); }
    const std::vector<Field>& Records() const { return _records; }
    bool Has(std::string_view id) const { return _indexByID.contains(id); }
    // A record that is asked for must exist.
    Field operator[](std::string_view id) const;
    void Require(const IDs& ids) const;
    // The IDs of the records whose field holds that text.
    IDs Where(std::string_view key, std::string_view text) const;
    void Report(std::string_view problem) const { _file.Report(problem); }

private:
    Field _file;
    std::vector<Field> _records;
    std::map<std::string, std::size_t, std::less<>> _indexByID;
};

}  // namespace Quillmere::ContentCheck
