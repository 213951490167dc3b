/*
 * Maps addresses that begin with "Assets/" to paths below the store's folder, and puts the prefix
 * back when listing. Another address counts as missing, and the folder is not asked.
 */
#include "engine/scene/AssetStore.h"

#include "engine/platform/Folder.h"

namespace Quillmere {
namespace {

constexpr std::string_view ROOT = "Assets/";

}  // namespace

std::optional<std::string> AssetStore::ReadFile(std::string_view address) const {
    return address.starts_with(ROOT) ? _folder.Read(address.substr(ROOT.size())) : std::nullopt;
}

void AssetStore::ReadFileAsync(std::string address,
                               std::function<void(const std::optional<std::string>&)> onRead) {
    // The file is read when the request is run, not here, so the callback gets its content as of
    // then.
    _requests.push_back(
        [this, address = std::move(address), onRead = std::move(onRead)] { onRead(ReadFile(address)); });
}

std::vector<std::string> AssetStore::List(std::string_view address) const {
    if (!address.starts_with(ROOT)) return {};
    std::vector<std::string> addresses = _folder.List(address.substr(ROOT.size()));
    for (std::string& name : addresses) name.insert(0, ROOT);
    return addresses;
}

std::unique_ptr<TextAsset> TextAsset::Load(AssetStore& assets, const std::string& address) {
    // An empty file still gives an asset; null is for a missing one.
    auto text = assets.ReadFile(address);
    return text ? std::make_unique<TextAsset>(std::move(*text)) : nullptr;
}

}  // namespace Quillmere
