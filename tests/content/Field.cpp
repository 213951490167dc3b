/*
 * Steps through JSON while remembering the file, record and path that led to each value, and turns
 * broken rules into lines of one shared violation set. Each step copies the Field it starts from,
 * so the copies all write to the same set. A missing value travels on as a null pointer, which
 * operator[] reports once, at the first gap.
 */
#include "content/Field.h"

#include "content/Table.h"
#include "engine/base/Error.h"

namespace Quillmere::ContentCheck {

Field Field::At(const JsonValue* value) const {
    Field field = *this;
    field._value = value;
    return field;
}

Field Field::AsRecord(std::string id) const {
    Field record = *this;
    record._id = std::move(id);
    // From here on the ID says where the record is, so paths start afresh inside it.
    record._path.clear();
    return record;
}

Field Field::operator[](std::string_view key) const {
    Field member = At(_value ? _value->Find(key) : nullptr);
    if (!_path.empty()) member._path += '.';
    member._path += key;
    // Reported only if the parent exists; below a gap the members stay silent.
    if (_value && !member._value) member.Report("is missing");
    return member;
}

std::vector<Field> Field::Numbered(fmt::format_string<int&> key, int count) const {
    std::vector<Field> members;
    for (int number = 1; number <= count; ++number) members.push_back((*this)[fmt::format(key, number)]);
    return members;
}

std::vector<Field> Field::Entries() const {
    std::vector<Field> entries;
    if (!_value) return entries;
    // An entry keeps the path of its list, so a violation names the list and not the position.
    for (const JsonValue& entry : _value->AsArray()) entries.push_back(At(&entry));
    return entries;
}

IDs Field::Texts() const {
    IDs texts;
    if (!_value) return texts;
    for (const JsonValue& entry : _value->AsArray()) texts.push_back(entry.AsString());
    return texts;
}

ItemCollection Field::Amounts() const {
    ItemCollection amounts;
    for (const std::string& text : Texts()) {
        try {
            amounts.emplace_back(text);
        } catch (const ArgumentError&) {
            // A bad text is reported and left out, so the result can be shorter than the list.
            // Reading the same list again repeats the message, which the set keeps only once.
            Report(fmt::format("\"{}\" is no amount", text));
        }
    }
    return amounts;
}

IDs Field::ItemIDs() const {
    IDs ids;
    for (const ItemAmount& amount : Amounts()) ids.push_back(amount.ItemID);
    return ids;
}

void Field::Report(std::string_view problem) const {
    std::string violation;
    for (const std::string_view place : {_file, std::string_view(_id), std::string_view(_path)}) {
        // Empty places are skipped: for the file as a whole, the line is just the file and the
        // problem.
        if (!place.empty()) violation.append(place).append(": ");
    }
    _violations->insert(violation.append(problem));
}

void Field::IsOneOf(const IDs& texts) const {
    Expect(IsAmong(texts, Text()), "must be \"{}\", not \"{}\"", fmt::join(texts, "\" or \""), Text());
}

void Field::IsAsLongAs(const Field& list) const {
    Expect(Entries().size() == list.Entries().size(), "must be as long as {}", list._path);
}

void Field::HasNoRepeats(const IDs& keys) const {
    // A key that occurs twice fails at both spots, with equal text that the set stores once.
    for (const std::string& key : keys) Expect(std::ranges::count(keys, key) == 1, "repeats {}", key);
}

void Field::Names(const Table& table) const {
    Expect(table.Has(Text()), "\"{}\" is not in {}", Text(), table.FileName());
}

void Field::NamesOrIsEmpty(const Table& table) const {
    if (!Text().empty()) Names(table);
}

void Field::AllName(const Table& table) const {
    for (const Field& entry : Entries()) entry.Names(table);
}

}  // namespace Quillmere::ContentCheck
