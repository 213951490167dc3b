#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/items/ItemAmount.h"

namespace Quillmere {

// Each is the name of a dialog's scene.
namespace ModalDialogType {
inline constexpr const char* Generic = "GenericModalDialog";
inline constexpr const char* LevelUp = "LevelUpModalDialog";
inline constexpr const char* NewBee = "NewBeeModalDialog";
inline constexpr const char* ExampleUnique = "ExampleUniqueModalDialog";
inline constexpr const char* Error = "ErrorModalDialog";
inline constexpr const char* ForestFriendNote = "ForestFriendModalDialog";
inline constexpr const char* GenericBodyImage = "GenericImageBodyDialog";
}  // namespace ModalDialogType

namespace ModalDialogPriority {
inline constexpr int Default = 0;
inline constexpr int NonCriticalError = 9999;
}  // namespace ModalDialogPriority

struct ButtonInfo {
    std::string LabelKey;
    bool ButtonInteractable = true;
};

// True for the first button, false for the second.
using ModalDialogResult = std::function<void(bool result)>;

// What a dialog says and does. Its texts are shown as they stand.
struct ModalDialog {
    int Priority = ModalDialogPriority::Default;  // the lowest shows first
    std::string TitleKey;
    std::string BodyKey;
    std::vector<ButtonInfo> Buttons;  // one or two
    // May be empty. It can run long after whoever queued the dialog has gone, so it captures values.
    ModalDialogResult Callback;
    std::optional<std::string> ImagePath;
    std::optional<std::string> BodyImagePath;
    std::string DialogType = ModalDialogType::Generic;
    ItemCollection ItemData;
    std::optional<std::string> TargetID;
};

}  // namespace Quillmere
