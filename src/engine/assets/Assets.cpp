/*
 * Finds assets by path, loads them on first demand and keeps them in one library that owns them
 * all. Find sends types with a loader of their own to that loader, and has the rest read from
 * content documents as data assets or templates. Reading one asset may call Find for another, so
 * the loaded hooks wait until the outermost load is done.
 */
#include "engine/assets/Assets.hpp"

#include <map>
#include <typeindex>

#include "engine/assets/ContentFiles.hpp"
#include "engine/assets/ContentReader.hpp"
#include "engine/assets/TemplateBuilder.hpp"
#include "engine/base/Global.hpp"
#include "engine/base/Log.hpp"

namespace engine {
namespace {

using Loader = std::unique_ptr<DataAsset> (*)(const std::string&);

struct Library {
    // The sole owner; the maps and the list below hold plain pointers into it.
    std::vector<std::unique_ptr<Object>> owned;
    std::map<std::string, Object*, std::less<>> byPath;
    std::map<std::pair<std::type_index, std::string>, Object*> byLoader;
    std::vector<DataAsset*> unannounced;
    int loadDepth = 0;
};

Global<Library> library;

auto& Loaders() {
    // Made on first use, because AssetLoader objects at namespace scope may register before this
    // file's own globals exist.
    static std::map<std::type_index, Loader> loaders;
    return loaders;
}

Handle AsKind(Object* asset, const ObjectKind& kind) {
    if (!asset || kind.matches(*asset)) {
        return Handle(asset);
    }
    // A template also answers for the components on its root, the first match winning; its child
    // nodes are not searched.
    if (const auto* root = dynamic_cast<Node*>(asset)) {
        for (const auto& component : root->OwnedComponents()) {
            if (kind.matches(*component)) {
                return Handle(component.get());
            }
        }
    }
    return {};
}

} // namespace

AssetLoader::AssetLoader(const std::type_info& type, Loader load) {
    Loaders()[type] = load;
}

Handle Assets::Find(std::string_view path, const ObjectKind& kind) {
    if (const auto loader = Loaders().find(kind.id); loader != Loaders().end()) {
        // The entry is made before the loader runs and stays null on a miss, so the same path is
        // not looked for twice.
        const auto [place, isNew] = library->byLoader.try_emplace({kind.id, std::string(path)});
        if (auto asset = isNew ? loader->second(std::string(path)) : nullptr) {
            asset->path = path;
            place->second = library->owned.emplace_back(std::move(asset)).get();
        }
        return Handle(place->second);
    }
    if (const auto loaded = library->byPath.find(path); loaded != library->byPath.end()) {
        return AsKind(loaded->second, kind);
    }
    Object* asset = nullptr;
    // If A refers to B, the depth goes 1, 2, 1, 0, and both are announced at 0, with all their
    // fields read.
    ++library->loadDepth;
    Guarded(path, [&] { asset = LoadDocument(std::string(path)); });
    if (--library->loadDepth == 0) {
        AnnounceLoaded();
    }
    return AsKind(asset, kind);
}

Handle Assets::FindOrThrow(std::string_view path, const ObjectKind& kind) {
    const Handle asset = Find(path, kind);
    if (!asset) {
        throw JsonError(fmt::format("there is no {} \"{}\"", TypeInfo::NameOf(kind.id), path));
    }
    return asset;
}

// An asset is entered under its path before its fields are read, so that assets may refer to each other.
Object* Assets::LoadDocument(const std::string& path) {
    const Json* document = ContentFiles::FindAsset(path);
    if (!document) {
        return nullptr;
    }
    const std::string typeName = ContentReader::TypeNameOf(*document);
    if (!typeName.empty()) {
        DataAsset& asset = CreateOfType(typeName, path);
        ContentReader(ContentFiles::PlaceOf(path)).ReadAsset(asset, *document);
        return &asset;
    }
    TemplateBuilder builder(path);
    Object* root = library->owned.emplace_back(builder.BuildStructure(*document)).get();
    // If a field leads to an asset that refers back here, that inner Find meets this entry instead
    // of loading the template again.
    library->byPath[path] = root;
    builder.ReadFields();
    return root;
}

DataAsset& Assets::CreateOfType(const std::string& typeName, std::string path) {
    const TypeInfo* type = TypeInfo::Find(typeName);
    if (!type || !type->IsA(typeid(DataAsset)) || !type->CanCreate()) {
        throw JsonError(fmt::format("\"{}\" is not a type of data asset", typeName));
    }
    // Goes through CastTo because the DataAsset part may lie at another address than the whole
    // object.
    auto* asset = static_cast<DataAsset*>(type->CastTo(typeid(DataAsset), type->Create()));
    return Keep(std::unique_ptr<DataAsset>(asset), std::move(path));
}

DataAsset& Assets::Keep(std::unique_ptr<DataAsset> asset, std::string path) {
    DataAsset& kept = *asset;
    kept.path = std::move(path);
    library->owned.push_back(std::move(asset));
    // Without a path the asset is owned but cannot be found. Using a path again redirects later
    // lookups, while the earlier asset stays owned.
    if (!kept.path.empty()) {
        library->byPath[kept.path] = &kept;
    }
    return kept;
}

void Assets::AfterReading(DataAsset& asset) {
    library->unannounced.push_back(&asset);
}

void Assets::AnnounceLoaded() {
    // Takes the list away first, because OnLoaded may load more assets, which would be queued and
    // announced while this loop is running.
    for (DataAsset* asset : std::exchange(library->unannounced, {})) {
        Guarded(asset->path, [asset] {
            asset->OnFieldsChanged();
            asset->OnLoaded();
        });
    }
}

bool Assets::Exists(std::string_view path) {
    // Looks without loading, and does not ask the loaders.
    return library->byPath.contains(path) || ContentFiles::FindAsset(std::string(path));
}

} // namespace engine
