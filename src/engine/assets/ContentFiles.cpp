/*
 * Finds content documents by path and keeps them parsed. Three sources feed one global store:
 * documents that code hands to Provide, files below a list of root folders, and folders that
 * registered functions work out on demand. FindAsset asks for a provided document first, then the
 * path's own .jsonc file, then the derived folders, then a file one step up that holds several
 * assets. Assets::List gathers from the same sources and filters at the end. File results are kept
 * even when there was no file, so a root added later doesn't change names that were already looked
 * up.
 */
#include "engine/assets/ContentFiles.hpp"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/assets/Assets.hpp"
#include "engine/base/Global.hpp"
#include "engine/base/Log.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view assetEnding = ".jsonc";
constexpr std::string_view plainEnding = ".json";

struct Documents {
    /// By file name with its ending; empty where there is no such file.
    std::map<std::string, std::optional<Json>> files;
    std::map<std::string, Json> provided;
    std::map<std::string, Json> derivedFolders;
};

Global<Documents> documents;

std::vector<fs::path>& Roots() {
    // The content folder is sought beside the executable, so the working directory doesn't matter.
    static std::vector<fs::path> roots = {fs::read_symlink("/proc/self/exe").parent_path() / "content"};
    return roots;
}

// Built on the first call, so a DerivedAssets object constructed during static initialisation
// finds the map ready, whichever source file is initialised first.
auto& Derivations() {
    static std::map<std::string, Json (*)()> derivations;
    return derivations;
}

// "ui/menu" is inside "ui", but "uix/menu" and "ui" itself are not. The empty folder holds every
// path.
bool IsInside(std::string_view path, std::string_view folder) {
    return folder.empty() || (path.starts_with(folder) && path.substr(folder.size()).starts_with('/'));
}

// "ui//" gives "ui". For an empty text or slashes alone the search gives npos, and npos + 1 wraps
// to 0, so the result is empty.
std::string WithoutEndSlash(std::string_view folder) {
    return std::string(folder.substr(0, folder.find_last_not_of('/') + 1));
}

// A file of several assets may give what they have in common once, beside "assets".
void ShareOutDefaults(Json& document) {
    Json assets = Json::Object();
    for (auto [name, asset] : document["assets"].Members()) {
        for (const auto& [key, shared] : document.Members()) {
            // With {"speed": 2, "assets": {"A": {}, "B": {"speed": 5}}}, A gets a speed of 2 and B
            // keeps 5. Only the presence of the key counts, so an object given in both places
            // isn't merged.
            if (key != "assets" && !asset.Find(key)) {
                asset.Set(key, shared);
            }
        }
        assets.Set(name, std::move(asset));
    }
    document.Set("assets", std::move(assets));
}

std::optional<Json> ParseFile(const std::string& file) {
    const auto location = Assets::Locate(file);
    if (!location) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << std::ifstream(*location).rdbuf();
    try {
        Json document = Json::Parse(text.str());
        if (file.ends_with(assetEnding) && document.Find("assets")) {
            ShareOutDefaults(document);
        }
        return document;
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", file, error.what()));
    }
}

// A missing file is remembered as an empty optional. Broken text throws out of ParseFile before
// anything is stored, so the next call parses it again. Map entries don't move, so the pointer
// stays good while other files are added.
const Json* FindFile(const std::string& path, std::string_view ending) {
    const std::string file = path + std::string(ending);
    auto known = documents->files.find(file);
    if (known == documents->files.end()) {
        known = documents->files.emplace(file, ParseFile(file)).first;
    }
    return known->second ? &*known->second : nullptr;
}

const Json& DerivedFolder(const std::string& folder) {
    if (!documents->derivedFolders.contains(folder)) {
        documents->derivedFolders.emplace(folder, Derivations().at(folder)());
    }
    return documents->derivedFolders.at(folder);
}

std::set<std::string> FilesIn(const std::string& folder, std::string_view ending) {
    std::set<std::string> paths;
    for (const fs::path& root : Roots()) {
        // With an error code, a root that lacks the folder yields an empty range instead of an
        // exception.
        std::error_code noSuchFolder;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, noSuchFolder)) {
            if (entry.path().extension() == ending) {
                // "ui/menu.jsonc" under two roots becomes a single "ui/menu", since the set drops
                // the repeat.
                paths.insert(entry.path().lexically_relative(root).replace_extension());
            }
        }
    }
    return paths;
}

void AddMembers(const std::string& folder, const Json& members, std::vector<std::string>& paths) {
    for (const auto& member : members.Members()) {
        paths.push_back(folder + "/" + member.key);
    }
}

} // namespace

DerivedAssets::DerivedAssets(std::string folder, Json (*derive)()) {
    Derivations()[std::move(folder)] = derive;
}

const Json* ContentFiles::FindAsset(const std::string& path) {
    if (const auto provided = documents->provided.find(path); provided != documents->provided.end()) {
        return &provided->second;
    }
    if (const Json* file = FindFile(path, assetEnding)) {
        // A file with "assets" only holds others and is no asset itself, so the search ends here
        // with null.
        return file->Find("assets") ? nullptr : file;
    }
    for (const auto& [folder, derive] : Derivations()) {
        // The folder is worked out only once a path inside it is asked for. The + 1 skips the
        // slash, and the rest of the path is looked up as one key.
        const Json* derived =
            IsInside(path, folder) ? DerivedFolder(folder).Find(path.substr(folder.size() + 1)) : nullptr;
        if (derived) {
            return derived;
        }
    }
    const size_t slash = path.rfind('/');
    // "balance/level_rewards/Level2" is looked up as "Level2" in balance/level_rewards.jsonc. Only
    // the direct parent is tried.
    const Json* holder = slash == path.npos ? nullptr : FindFile(path.substr(0, slash), assetEnding);
    return holder ? (*holder)["assets"].Find(path.substr(slash + 1)) : nullptr;
}

std::string ContentFiles::PlaceOf(const std::string& path) {
    if (documents->provided.contains(path)) {
        return path;
    }
    if (FindFile(path, assetEnding)) {
        return fmt::format("content/{}{}", path, assetEnding);
    }
    const size_t slash = path.rfind('/');
    const Json* holder = slash == path.npos ? nullptr : FindFile(path.substr(0, slash), assetEnding);
    if (holder && (*holder)["assets"].Find(path.substr(slash + 1))) {
        return fmt::format("content/{}{}, {}", path.substr(0, slash), assetEnding, path.substr(slash + 1));
    }
    // No file holds it, so only a derived document can still name its "origin". Without one the
    // path itself has to do.
    const Json* document = FindAsset(path);
    const Json* origin = document && document->IsObject() ? document->Find("origin") : nullptr;
    return origin && origin->IsText() ? origin->AsText() : path;
}

std::vector<std::string> Assets::List(std::string_view folderName) {
    const std::string folder = WithoutEndSlash(folderName);
    std::set<std::string> files = FilesIn(folder, assetEnding);
    // The folder asked for may itself be a file of several assets, which the walk through the
    // directory of that name doesn't meet.
    if (const Json* holder = FindFile(folder, assetEnding); holder && holder->Find("assets")) {
        files.insert(folder);
    }
    std::vector<std::string> paths;
    for (const std::string& file : files) {
        Guarded("Content", [&] {
            if (const Json* assets = FindFile(file, assetEnding)->Find("assets")) {
                AddMembers(file, *assets, paths);
            } else if (!documents->provided.contains(file)) {
                // Provided paths are left out here because they are all added further down, and
                // would otherwise be listed twice.
                paths.push_back(file);
            }
        });
    }
    for (const auto& [derived, derive] : Derivations()) {
        // A derived folder matters when it is the one asked for, lies below it, or contains it.
        if (derived == folder || IsInside(derived, folder) || IsInside(folder, derived)) {
            Guarded(derived, [&] { AddMembers(derived, DerivedFolder(derived), paths); });
        }
    }
    for (const auto& [path, document] : documents->provided) {
        paths.push_back(path);
    }
    // The steps above add whole sources: asking for "a/b" also brings in "a/c" from a derived
    // folder "a", and provided paths from anywhere.
    std::erase_if(paths, [&](const std::string& path) { return !IsInside(path, folder); });
    return paths;
}

const Json& Assets::Document(std::string_view name) {
    const std::string path(name);
    // A plain .json file wins over a .jsonc one of the same path, but a provided document wins
    // over both, so the file lookup is skipped for it.
    const Json* document = documents->provided.contains(path) ? nullptr : FindFile(path, plainEnding);
    document = document ? document : ContentFiles::FindAsset(path);
    if (!document) {
        throw JsonError(fmt::format("there is no \"{}\"", path));
    }
    return *document;
}

std::vector<std::string> Assets::ListDocuments(std::string_view folder) {
    return ContentFiles::List(WithoutEndSlash(folder), plainEnding);
}

std::vector<std::string> ContentFiles::List(const std::string& folder, std::string_view ending) {
    const auto files = FilesIn(folder, ending);
    return {files.begin(), files.end()};
}

void Assets::Provide(std::string path, Json document) {
    documents->provided[std::move(path)] = std::move(document);
}

std::optional<fs::path> Assets::Locate(std::string_view file) {
    // Some asset paths come from saves and servers.
    if (file.starts_with('/') || file.find("..") != file.npos) {
        // Joining a root with an absolute path would give that path alone, and ".." could climb
        // out of the root. The test is for the two dots anywhere, so a name like "a..b" is refused
        // too.
        return std::nullopt;
    }
    for (const fs::path& root : Roots()) {
        if (std::error_code unreadable; fs::is_regular_file(root / file, unreadable)) {
            return root / file;
        }
    }
    return std::nullopt;
}

void Assets::AddRoot(const fs::path& folder) {
    const fs::path root = fs::weakly_canonical(fs::absolute(folder));
    if (std::ranges::find(Roots(), root) == Roots().end()) {
        // The newest root goes to the front, and Locate takes the first match, so its files hide
        // those of the same name in earlier roots. A root that is already listed keeps its place.
        Roots().insert(Roots().begin(), root);
    }
}

} // namespace engine
