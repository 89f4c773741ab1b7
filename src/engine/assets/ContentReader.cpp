/*
 * Reads JSON documents into objects and turns the references in them into live objects. ReadAsset
 * merges a document with those it uses and passes the result to ReadFields, where the object's
 * type information does the reading with this reader as its context; references come back through
 * Resolve and mistakes through Fail. The helpers throw JsonError, which ReadFields logs together
 * with the current place, so that the caller can go on. "@" references need the scope given to the
 * constructor, so a reader made without one refuses them.
 */
#include "engine/assets/ContentReader.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/Component.hpp"

namespace engine {
namespace {

// The document itself has depth 0, so WithInherited follows 32 uses and throws at the 33rd.
// TypeNameOf stops after the same number without an error.
constexpr int longestUseChain = 32;

// The document's own fields over those of the one that it uses.
Json WithInherited(const Json& document, int depth = 0) {
    if (depth > longestUseChain) {
        throw JsonError("\"use\" goes round in a circle");
    }
    // The base is read first and the document's own members are set over it: {"a": 1, "b": 2} used
    // by {"b": 3} gives a 1 and b 3. Whole members are replaced, not merged.
    Json fields =
        document.Find("use") ? WithInherited(Assets::Document(document["use"].AsText()), depth + 1) : Json();
    for (const auto& [key, value] : document.Members()) {
        if (key != "use") {
            fields.Set(key, value);
        }
    }
    return fields;
}

// The nearest node wins, so that a template's own names hide those inside the parts that it uses.
Node* FindNearest(Node& scope, std::string_view path) {
    for (std::vector<Node*> level = {&scope}; !level.empty();) {
        std::vector<Node*> matches;
        std::vector<Node*> below;
        for (Node* node : level) {
            if (const auto found = node->Find(path)) {
                matches.push_back(found.Get());
            }
            for (const auto& child : node->OwnedChildren()) {
                below.push_back(child.get());
            }
        }
        // Two matches at the same depth are an error, since child order would otherwise decide.
        // Namesakes further down don't count, because the search ends at the first level with a
        // match.
        if (matches.size() > 1) {
            throw JsonError(
                fmt::format("\"@{}\" could be {} or {}", path, matches[0]->Path(), matches[1]->Path()));
        }
        if (!matches.empty()) {
            return matches.front();
        }
        level = std::move(below);
    }
    return nullptr;
}

// "../../lamp" goes up two parents and then finds "lamp", and "./lamp" starts at the node itself.
// Dots with nothing after them mean the node that was reached. Going above the root gives null.
Node* FindRelative(Node* node, std::string_view path) {
    while (node && path.starts_with('.')) {
        node = path.starts_with("..") ? node->Parent().Get() : node;
        const size_t slash = path.find('/');
        path = slash == path.npos ? "" : path.substr(slash + 1);
    }
    return node && !path.empty() ? node->Find(path).Get() : node;
}

/// Written is how the content named the holder, which reads the same in every template that uses it.
Object& PickOn(Object& holder, std::string_view written, std::string_view typeName, const ObjectKind& kind) {
    const TypeInfo* type = TypeInfo::Find(typeName);
    if (!typeName.empty() && !type) {
        throw JsonError(fmt::format("there is no type {}", typeName));
    }
    // The object has to suit the field's kind and also the type after the colon, where one was
    // written.
    const auto fits = [&](Object& object) {
        return kind.matches(object) && (!type || object.GetTypeInfo().IsA(type->Id()));
    };
    if (fits(holder)) {
        return holder;
    }
    // The holder itself was tried first. Only a node has components to fall back on, and the first
    // that fits wins.
    if (const auto* node = dynamic_cast<Node*>(&holder)) {
        for (const auto& component : node->OwnedComponents()) {
            if (fits(*component)) {
                return *component;
            }
        }
    }
    const std::string name = written.empty() ? holder.DebugName() : fmt::format("\"{}\"", written);
    throw JsonError(fmt::format("{} has no {}", name, TypeInfo::NameOf(type ? type->Id() : kind.id)));
}

} // namespace

ContentReader::ContentReader(std::string origin, Node* scope, Node* self)
    : origin(std::move(origin)), scope(scope), self(self) {}

// The nearest "type" along the chain of uses wins, so a document can override that of its base.
std::string ContentReader::TypeNameOf(const Json& document) {
    const Json* layer = &document;
    for (int depth = 0; depth < longestUseChain && !layer->Find("type") && layer->Find("use"); ++depth) {
        layer = &Assets::Document((*layer)["use"].AsText());
    }
    return layer->Find("type") ? (*layer)["type"].AsText() : "";
}

void ContentReader::ReadAsset(DataAsset& asset, const Json& document) {
    // This runs outside the catch in ReadFields, so a broken "use" reaches the caller as an
    // exception.
    Json fields = WithInherited(document);
    // These three say something about the document and are not fields of the asset. They go after
    // the merge, so that inherited ones are dropped as well.
    fields.Remove("type");
    fields.Remove("origin");
    fields.Remove("abstract");
    ReadFields(asset, fields);
    // Asks the asset's own document and not the merged fields, so an asset built on an abstract
    // one is still checked. A required field may come from the base.
    if (!document.Find("abstract")) {
        asset.GetTypeInfo().CheckRequired(dynamic_cast<void*>(&asset), fields, *this);
    }
    Assets::AfterReading(asset);
}

void ContentReader::ReadFields(Object& object, const Json& fields) {
    try {
        // The cast to void* gives the address of the complete object, which is what the type
        // information of its dynamic type has to work on; an Object* may point elsewhere inside
        // it.
        object.GetTypeInfo().Read(dynamic_cast<void*>(&object), fields, *this);
    } catch (const JsonError& error) {
        Fail(error.what());
    }
}

std::string ContentReader::Where() const {
    return Place().empty() ? origin : origin + ", " + Place();
}

void ContentReader::Fail(std::string_view message) {
    Log::Fault("{}: {}", Where(), message);
}

void ContentReader::UnknownField(const TypeInfo& type, std::string_view name) {
    Fail(fmt::format("{} has no field \"{}\"", type.Name(), name));
}

void ContentReader::MissingField(const TypeInfo& type, std::string_view name) {
    Fail(fmt::format("{} needs \"{}\"", type.Name(), name));
}

void ContentReader::NoteName(AssetKind kind, std::string_view name) {
    Validation::NoteName(kind, name, Where());
}

Object& ContentReader::Resolve(const Json& reference, const ObjectKind& kind) {
    if (reference.IsObject()) {
        return ResolveWritten(reference, kind);
    }
    const std::string_view text = reference.AsText();
    const size_t colon = text.find(':');
    // "@lamp:Timer" splits into "@lamp" and "Timer". Without a colon the count is npos, which
    // takes the whole text as the path.
    const std::string_view path = text.substr(0, colon);
    const std::string_view typeName = colon == text.npos ? "" : text.substr(colon + 1);
    if (path.starts_with('@')) {
        return PickOn(ResolveNode(path.substr(1)), path, typeName, kind);
    }
    return PickOn(*Assets::FindOrThrow(path, kind).GetObject(), path, typeName, kind);
}

Object& ContentReader::ResolveWritten(const Json& document, const ObjectKind& kind) {
    const std::string typeName = TypeNameOf(document);
    // An object written in place may leave out its type, and then gets that of the field. Its path
    // is empty, so listing the assets doesn't reach it and validation has to be told of it.
    DataAsset& asset = Assets::CreateOfType(typeName.empty() ? TypeInfo::NameOf(kind.id) : typeName, "");
    Validation::NoteUnlisted(asset, Where());
    // A new reader names this spot as the origin of further mistakes. It has no scope, so "@"
    // can't be used inside the written object.
    ContentReader(Where()).ReadAsset(asset, document);
    return PickOn(asset, "", "", kind);
}

Node& ContentReader::ResolveNode(std::string_view path) const {
    if (!scope) {
        throw JsonError("only a template's components can refer to its nodes");
    }
    // A bare "@" is the scope itself, dots start from the node being read, and other paths are
    // searched from the scope downwards.
    Node* node = path.empty()            ? scope
                 : path.starts_with('.') ? FindRelative(self, path)
                                         : FindNearest(*scope, path);
    if (!node) {
        throw JsonError(fmt::format("there is no node \"@{}\"", path));
    }
    return *node;
}

} // namespace engine
