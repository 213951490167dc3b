#pragma once

#include "engine/platform/Clock.h"
#include "engine/platform/Devices.h"
#include "engine/platform/Folder.h"

namespace Quillmere {

// Keeps events and crashes in a file, one JSON object a line. Nothing leaves the machine.
// A full file becomes the older file, whose content is dropped.
class FileTelemetry final : public Telemetry {
public:
    static constexpr std::string_view FILE_NAME = "telemetry.jsonl";
    static constexpr std::string_view OLDER_FILE_NAME = "telemetry.old.jsonl";
    static constexpr std::size_t MAX_FILE_SIZE = 256 * 1024;

    FileTelemetry(Folder& folder, const Clock& clock) : _folder(folder), _clock(clock) {}

    std::string CheckDependencies() override;
    void RecordEvent(std::string_view name, const Parameters& parameters) override;
    void RecordCrash(std::string_view message, std::string_view stackTrace) override;

private:
    void Record(std::string_view kind, std::string_view text, const Parameters& parameters);
    void Append(const std::string& line);

    Folder& _folder;
    const Clock& _clock;
};

}  // namespace Quillmere
