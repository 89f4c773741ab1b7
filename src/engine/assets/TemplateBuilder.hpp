#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Json.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

/// Builds a template's nodes from its document and those that it uses. Internal to the engine.
/// Structure comes first and fields second, since a field may refer to any node.
class TemplateBuilder {
public:
    explicit TemplateBuilder(std::string path) : path(std::move(path)) {}

    std::unique_ptr<Node> BuildStructure(const Json& document);
    void ReadFields();

private:
    /// The file in which something was written, and the node that its "@" means.
    struct Source {
        std::string file;
        Ref<Node> scope;
        int depth = 0;
    };

    /// Fields that one document gives to one node or component.
    struct Layer {
        Json fields;
        Source source;
    };

    /// A node or component with all that was written for it, from its base template up.
    struct Part {
        Ref<Object> object;
        Ref<Node> node;
        std::string key;
        std::vector<Layer> layers;
    };

    static std::string PlaceIn(const Source& source, const Node& node);
    void Apply(const Json& document, Node& node, const Source& source);
    void ApplyMember(const std::string& key, const Json& value, Node& node, const Source& source);
    void Use(const std::string& usedPath, Node& node, const Source& source);
    void ApplyChild(const Json& document, Node& parent, const Source& source);
    void ApplyComponent(const std::string& key, const Json& fields, Node& node, const Source& source);
    Part& PartOf(Node& node, const std::string& key);
    void ReadPart(const Part& part) const;

    std::string path;
    bool isAbstract = false;
    std::vector<Part> parts;
    std::map<std::pair<int, std::string>, size_t> partIndex;
};

} // namespace engine
