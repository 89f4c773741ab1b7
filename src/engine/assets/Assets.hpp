#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataAsset.hpp"
#include "engine/base/Json.hpp"

namespace engine {

class Node;

/// Everything under content/, by path without the file's ending. Loaded on first use and kept.
///
/// A .jsonc file is a data asset when it has a "type" and a template otherwise; a .json file is plain data
/// that some code reads with Document. T below is a data asset, a Node, or a component on a template's root.
class Assets {
public:
    /// Empty when there is no such asset, or it is not a T.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Ref<T>::FromHandle(Find(path, kindOf<T>));
    }

    /// Throws where Load would be empty.
    template <class T>
    static Ref<T> Require(std::string_view path) {
        return Ref<T>::FromHandle(FindOrThrow(path, kindOf<T>));
    }

    /// Every T in a folder and below, in the order of List. A folder is also how assets are labelled.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> found;
        for (const std::string& path : List(folder)) {
            if (const auto asset = Load<T>(path)) {
                found.push_back(asset);
            }
        }
        return found;
    }

    /// Answers in the next frame.
    template <class T>
    static Task<Ref<T>> LoadAsync(std::string path) {
        co_await NextFrame();
        co_return Load<T>(path);
    }

    /// A data asset made by code. With a path, it can be loaded and referred to from then on.
    template <class T>
    static Ref<T> Create(std::string path = {}) {
        return static_cast<T&>(Keep(std::make_unique<T>(), std::move(path)));
    }
    static DataAsset& Keep(std::unique_ptr<DataAsset> asset, std::string path);

    static bool Exists(std::string_view path);
    /// The templates and data assets in a folder and below: files by name, a file's own assets in its order.
    static std::vector<std::string> List(std::string_view folder);

    /// The parsed text of an asset or a plain data file. Throws when it is missing or broken.
    static const Json& Document(std::string_view path);
    /// The plain .json files in a folder and below, by name.
    static std::vector<std::string> ListDocuments(std::string_view folder);
    /// Stands in for a file until the game restarts.
    static void Provide(std::string path, Json document);

    /// Where a file with its ending lies, such as "sounds/Tap.ogg".
    static std::optional<std::filesystem::path> Locate(std::string_view file);
    /// Adds a folder that is searched before content/. It lasts over restarts.
    static void AddRoot(const std::filesystem::path& folder);

    static Handle Find(std::string_view path, const ObjectKind& kind);
    static Handle FindOrThrow(std::string_view path, const ObjectKind& kind);

private:
    friend class ContentReader;

    static Object* LoadDocument(const std::string& path);
    static DataAsset& CreateOfType(const std::string& typeName, std::string path);
    static void AfterReading(DataAsset& asset);
    static void AnnounceLoaded();
};

/// Teaches Assets a type that has files of its own, such as pictures. Declare one at namespace scope.
struct AssetLoader {
    /// The function gives null when there is no such asset.
    AssetLoader(const std::type_info& type, std::unique_ptr<DataAsset> (*load)(const std::string& key));
};

/// A folder of assets that code works out from records, so that a fact is written once. They load, can be
/// referred to and are validated like files. Declare one at namespace scope.
struct DerivedAssets {
    /// The function gives an object with a member for each asset: its name in the folder, and its document.
    DerivedAssets(std::string folder, Json (*derive)());
};

} // namespace engine
