#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/Error.h"

namespace Quillmere {

class Codecs;
class Folder;

// Everything under the assets folder, by address: "Assets/" and the file's path. What is loaded stays loaded,
// so a pointer to an asset is good for as long as the engine runs.
//
// A kind of asset is a class with `static std::unique_ptr<T> Load(AssetStore&, const std::string& address)`,
// which gives null for a missing asset and throws for a malformed one. With `static std::string
// AddressOf(std::string_view name)` as well, scene files can name it.
class AssetStore {
public:
    template <class T>
    using Batch = std::vector<std::pair<std::string, const T*>>;

    AssetStore(const Folder& folder, const Codecs& codecs) : _folder(folder), _codecs(codecs) {}

    const Codecs& GetCodecs() const { return _codecs; }
    std::optional<std::string> ReadFile(std::string_view address) const;
    // Answers in the next frame, and keeps nothing.
    void ReadFileAsync(std::string address, std::function<void(const std::optional<std::string>&)> onRead);
    // The addresses of all files below a folder's address.
    std::vector<std::string> List(std::string_view address) const;

    // Null when there is none.
    template <class T>
    const T* Find(const std::string& address) {
        const Key key(typeid(T), address);
        if (!_loaded.contains(key)) {
            std::shared_ptr<const T> asset = T::Load(*this, address);
            _loaded.emplace(key, std::move(asset));
        }
        return static_cast<const T*>(_loaded.at(key).get());
    }
    template <class T>
    const T& Get(const std::string& address) {
        if (const T* asset = Find<T>(address)) return *asset;
        throw Error("There is no {}.", address);
    }

    // Answers in the next frame; with null when there is no such asset.
    template <class T>
    void LoadAsync(std::string address, std::function<void(const T*)> onLoaded) {
        _requests.push_back([this, address = std::move(address), onLoaded = std::move(onLoaded)] {
            onLoaded(Find<T>(address));
        });
    }
    // Answers in the next frame with those that exist, each once, in the order asked.
    template <class T>
    void LoadBatchAsync(std::vector<std::string> addresses, std::function<void(const Batch<T>&)> onLoaded) {
        _requests.push_back([this, addresses = std::move(addresses), onLoaded = std::move(onLoaded)] {
            Batch<T> batch;
            for (const std::string& address : addresses) {
                const typename Batch<T>::value_type entry(address, Find<T>(address));
                if (entry.second && std::ranges::find(batch, entry) == batch.end()) batch.push_back(entry);
            }
            onLoaded(batch);
        });
    }

    // Hands over the requests made so far, so that those made from now on wait for the next frame.
    std::vector<std::function<void()>> TakeRequests() { return std::exchange(_requests, {}); }

private:
    using Key = std::pair<std::type_index, std::string>;

    const Folder& _folder;
    const Codecs& _codecs;
    std::map<Key, std::shared_ptr<const void>> _loaded;
    std::vector<std::function<void()>> _requests;
};

// Any file, as it is.
struct TextAsset {
    std::string text;

    static std::unique_ptr<TextAsset> Load(AssetStore& assets, const std::string& address);
};

}  // namespace Quillmere
