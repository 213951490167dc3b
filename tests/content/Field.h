#pragma once

#include <tsl/ordered_set.h>

#include "core/items/ItemAmount.h"
#include "engine/base/JsonValue.h"

namespace Quillmere::ContentCheck {

using IDs = std::vector<std::string>;
// Each reads "File.json: RECORD: Field: what is wrong".
using Violations = tsl::ordered_set<std::string>;

class Table;

inline bool IsAmong(const auto& ids, std::string_view id) {
    return std::ranges::find(ids, id) != std::end(ids);
}

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A file, a record or a value inside one, and the words in which rules are written. One that is missing is
// reported once; from then on it reads as empty and passes every check.
class Field {
public:
    Field(const JsonValue& root, std::string_view file, Violations& violations)
        : _value(&root), _file(file), _violations(&violations) {}

    // The ID of the record that it belongs to.
    const std::string& ID() const { return _id; }
    bool Has(std::string_view key) const { return _value && _value->Find(key); }
    Field operator[](std::string_view key) const;
    // The members "Level01" to "Level10" for Numbered("Level{:02}", 10).
    std::vector<Field> Numbered(fmt::format_string<int&> key, int count) const;

    std::string Text() const { return _value ? _value->AsString() : ""; }
    double Number() const { return _value ? _value->AsNumber() : 0; }
    bool Flag() const { return _value && _value->AsBool(); }
    std::vector<Field> Entries() const;
    IDs Texts() const;
    // Of a list of "ID:count".
    ItemCollection Amounts() const;
    IDs ItemIDs() const;

    template <class... Args>
    void Expect(bool holds, fmt::format_string<Args...> problem, Args&&... args) const {
        if (!holds && _value) Report(fmt::format(problem, std::forward<Args>(args)...));
    }
    void Report(std::string_view problem) const;

    void Is(std::string_view text) const { IsOneOf({std::string(text)}); }
    void IsOneOf(const IDs& texts) const;
    void IsWritten() const { Expect(!Text().empty(), "is empty"); }
    void Equals(double number) const { Expect(Number() == number, "must be {}", number); }
    void AtLeast(double least) const { Expect(Number() >= least, "must be at least {}", least); }
    void AtMost(double most) const { Expect(Number() <= most, "must be at most {}", most); }
    void IsSet(bool flag) const { Expect(Flag() == flag, "must be {}", flag); }
    void HasEntries() const { Expect(!Entries().empty(), "is empty"); }
    void HasNoEntries() const { Expect(Entries().empty(), "must be empty"); }
    void IsAsLongAs(const Field& list) const;
    void HasNoRepeats(const IDs& keys) const;
    void Names(const Table& table) const;
    void NamesOrIsEmpty(const Table& table) const;
    void AllName(const Table& table) const;

private:
    friend class Table;

    Field At(const JsonValue* value) const;
    Field AsRecord(std::string id) const;

    const JsonValue* _value;
    std::string_view _file;
    std::string _id;
    std::string _path;
    Violations* _violations;
};

}  // namespace Quillmere::ContentCheck
