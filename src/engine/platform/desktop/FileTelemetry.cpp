/*
 * Turns events and crashes into JSON records and appends them to a file in the given folder. When
 * a record would take the file over its limit, the file first replaces the older one, so the
 * oldest records go and two files at most remain.
 */
#include "engine/platform/desktop/FileTelemetry.h"

#include <utf8.h>

#include <iterator>

#include "engine/base/JsonWriter.h"

namespace Quillmere {
namespace {

constexpr std::size_t MAX_TEXT_SIZE = 16 * 1024;

// An error's message may quote any amount of a damaged file.
std::string ShortAndValid(std::string_view text) {
    // The cut may split a letter, whose leftover bytes are then replaced as invalid. A replacement
    // takes three bytes, so the result can be longer than the limit.
    text = text.substr(0, MAX_TEXT_SIZE);
    std::string valid;
    utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    return valid;
}

}  // namespace

std::string FileTelemetry::CheckDependencies() {
    try {
        // Appending nothing opens the file, and creates it if need be, which shows whether it can
        // be written without adding a record.
        _folder.Append(FILE_NAME, "");
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

void FileTelemetry::RecordEvent(std::string_view name, const Parameters& parameters) {
    Record("event", name, parameters);
}

void FileTelemetry::RecordCrash(std::string_view message, std::string_view stackTrace) {
    Record("crash", message, {{"stackTrace", std::string(stackTrace)}});
}

void FileTelemetry::Record(std::string_view kind, std::string_view text, const Parameters& parameters) {
    JsonWriter json;
    json.BeginObject();
    json.Key("unixMilliseconds");
    json.Integer(_clock.UtcNow().time_since_epoch().count());
    json.Key(kind);
    json.String(ShortAndValid(text));
    json.Key("parameters");
    json.BeginObject();
    for (const auto& [key, value] : parameters) {
        json.Key(key);
        json.String(ShortAndValid(value));
    }
    json.EndObject();
    json.EndObject();
    Append(json.Text() + '\n');
}

void FileTelemetry::Append(const std::string& line) {
    // Such a line would not fit even in an empty file. With it gone, a missing file, counted as 0
    // bytes, cannot lead to the Rename below, which would throw.
    if (line.size() > MAX_FILE_SIZE) return;
    try {
        if (_folder.SizeOf(FILE_NAME).value_or(0) + line.size() > MAX_FILE_SIZE) {
            _folder.Rename(FILE_NAME, OLDER_FILE_NAME);
        }
        _folder.Append(FILE_NAME, line);
    } catch (const std::exception&) {
        // Logging the failure would only ask for another record.
    }
}

}  // namespace Quillmere
