#pragma once

#include "engine/base/Text.hpp"

// A path "in resources" is the one that Assets loads; a full path is where the file lies in the project.
namespace trovelle {

/// Where one authored asset lies.
struct ResourcesAssetPath {
    ResourcesAssetPath(const std::string& folder, const std::string& name,
                       const std::string& extension = ".jsonc")
        : FolderPathInResources(folder),
          FolderFullPath("content/" + folder),
          AssetName(name),
          AssetPathInResources(folder + "/" + name),
          AssetFullPath("content/" + AssetPathInResources + extension) {}

    const std::string FolderPathInResources;
    const std::string FolderFullPath;
    const std::string AssetName;
    const std::string AssetPathInResources;
    const std::string AssetFullPath;
};

/// All content lies in one tree, however it is loaded.
using AddressablesAssetPath = ResourcesAssetPath;

/// Where a folder of assets lies.
struct ResourcesFolderPath {
    explicit ResourcesFolderPath(const std::string& path)
        : FolderName(engine::Contains(path, "/") ? path.substr(0, path.rfind('/')) : ""),
          PathInResources(path),
          FullPath("content/" + path) {}

    /// The folder that holds it.
    const std::string FolderName;
    const std::string PathInResources;
    const std::string FullPath;
};

template <class... Args>
ResourcesFolderPath ResourcesFolderPathFormat(std::string_view format, const Args&... args) {
    return ResourcesFolderPath(engine::Format(format, args...));
}

} // namespace trovelle
