#pragma once

#include <string>

#include "engine/base/Json.hpp"
#include "engine/base/ReadContext.hpp"

namespace engine {

class DataAsset;
class Node;

/// Reads content strictly: every mistake is logged as a fault with its file and place, and reading goes on.
class ContentReader : public ReadContext {
public:
    /// "@" references are looked up under `scope`, and those with dots from `self`.
    explicit ContentReader(std::string origin, Node* scope = nullptr, Node* self = nullptr);

    /// The "type" of a data asset's document, or of the one that it uses; empty for a template.
    static std::string TypeNameOf(const Json& document);

    void ReadAsset(DataAsset& asset, const Json& document);
    void ReadFields(Object& object, const Json& fields);

    bool IsContent() const override { return true; }
    void Fail(std::string_view message) override;
    void UnknownField(const TypeInfo& type, std::string_view name) override;
    void MissingField(const TypeInfo& type, std::string_view name) override;
    void NoteName(AssetKind kind, std::string_view name) override;
    Object& Resolve(const Json& reference, const ObjectKind& kind) override;

private:
    std::string Where() const;
    Object& ResolveWritten(const Json& document, const ObjectKind& kind);
    Node& ResolveNode(std::string_view path) const;

    std::string origin;
    Node* scope;
    Node* self;
};

} // namespace engine
