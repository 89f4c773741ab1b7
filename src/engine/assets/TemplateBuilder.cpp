/*
 * Builds a template's node tree in two passes. BuildStructure makes the nodes and components,
 * follows "use" and "children", and files the fields it meets as layers, base first, under the
 * node or component they are for. ReadFields then reads those layers into the objects, so it has
 * to come after BuildStructure on the same builder. Each layer carries the Source that wrote it,
 * which keeps "@" references and reported places tied to that document even when it is used deep
 * inside another template.
 */
#include "engine/assets/TemplateBuilder.hpp"

#include <set>

#include "engine/assets/Assets.hpp"
#include "engine/assets/ContentReader.hpp"
#include "engine/base/Log.hpp"

namespace engine {
namespace {

// Compared with the depth of the document that says "use", where the template itself is 0: a use
// written at depth 32 still goes through, and one at depth 33 throws.
constexpr int deepestUse = 32;

std::string LastStep(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

std::unique_ptr<Component> CreateComponent(const std::string& key) {
    // "Timer#2" is a second Timer on the same node.
    const TypeInfo* type = TypeInfo::Find(key.substr(0, key.find('#')));
    if (!type || !type->IsA(typeid(Component)) || !type->CanCreate()) {
        throw JsonError("no such type of component");
    }
    // The Component base may lie at another address than the object that Create made, so CastTo
    // has to adjust the pointer before it is owned.
    return std::unique_ptr<Component>(
        static_cast<Component*>(type->CastTo(typeid(Component), type->Create())));
}

} // namespace

// A mistake is named where it was written, so that a template used in many places reports it once.
std::string TemplateBuilder::PlaceIn(const Source& source, const Node& node) {
    std::string steps;
    const Node* step = &node;
    // Walks up to the node where the document was applied, putting each name in front. For "label"
    // in "frame" of a used "ui/button" the result is "button/frame/label".
    for (; step && step != source.scope.Get(); step = step->parent) {
        steps = "/" + step->Name() + steps;
    }
    if (!step) {
        return node.Path();
    }
    // A used document is named by its file, because the node that it was applied to has a
    // different name in each template.
    return (source.depth == 0 ? source.scope->Name() : LastStep(source.file)) + steps;
}

std::unique_ptr<Node> TemplateBuilder::BuildStructure(const Json& document) {
    // Only the template's own document counts, so one that uses an abstract template is not
    // abstract itself.
    isAbstract = document.Find("abstract") != nullptr;
    auto root = Node::MakeDetached(document.Find("name") ? document["name"].AsText() : LastStep(path));
    Apply(document, *root, {path, *root});
    return root;
}

void TemplateBuilder::Apply(const Json& document, Node& node, const Source& source) {
    // Each member is caught on its own, so a mistake in one is logged and the others are still
    // applied.
    const auto apply = [&](const std::string& key, const Json& value) {
        try {
            ApplyMember(key, value, node, source);
        } catch (const JsonError& error) {
            Log::Fault("{}, {}, {}: {}", source.file, PlaceIn(source, node), key, error.what());
        }
    };
    // Comes first wherever it stands in the document, so that the other members can change the
    // children it brings and lay their fields over its own.
    if (const Json* used = document.Find("use")) {
        apply("use", *used);
    }
    for (const auto& [key, value] : document.Members()) {
        // "name" was taken when the node was made or found, and "abstract" matters only to
        // BuildStructure.
        if (key != "use" && key != "name" && key != "abstract") {
            apply(key, value);
        }
    }
}

void TemplateBuilder::ApplyMember(const std::string& key, const Json& value, Node& node,
                                  const Source& source) {
    if (key == "use") {
        Use(value.AsText(), node, source);
    } else if (key == "children") {
        std::set<std::string> names;
        for (const Json& child : value.Items()) {
            // Only names within one list are compared. The same name in a used template's list is
            // how a child gets changed.
            if (child.Find("name") && !names.insert(child["name"].AsText()).second) {
                throw JsonError(fmt::format("two are called \"{}\"", child["name"].AsText()));
            }
            ApplyChild(child, node, source);
        }
    } else if (key == "childrenFrom") {
        for (const std::string& childPath : Assets::List(value.AsText())) {
            Use(childPath, node.Adopt(Node::MakeDetached(LastStep(childPath))), source);
        }
    } else if (key == "before") {
        const auto sibling = node.parent ? node.parent->Find(value.AsText()) : nullptr;
        if (!sibling) {
            throw JsonError("no such sibling");
        }
        // Taking the node out moves later siblings down by one. From index 1 to before a sibling
        // at 4 the target is 3; from 4 to before a sibling at 1 it is 1.
        node.SetSiblingIndex(sibling->SiblingIndex() -
                             (node.SiblingIndex() < sibling->SiblingIndex() ? 1 : 0));
    } else if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front()))) {
        // A capital first letter marks a component. The cast above is needed because isupper is
        // undefined for negative char values.
        ApplyComponent(key, value, node, source);
    } else {
        // Anything else is a field of the node itself, kept under the empty key until ReadFields.
        PartOf(node, "").layers.push_back({Json::Object({{key, value}}), source});
    }
}

void TemplateBuilder::Use(const std::string& usedPath, Node& node, const Source& source) {
    if (source.depth > deepestUse) {
        throw JsonError("templates use each other in a circle");
    }
    // The node becomes the scope of the used document, so its "@" names are searched from there
    // and not from the outer template's root.
    Apply(Assets::Document(usedPath), node, {usedPath, node, source.depth + 1});
}

// A child with the name or path of one that is there already changes that one.
void TemplateBuilder::ApplyChild(const Json& document, Node& parent, const Source& source) {
    const bool isNamed = document.Find("name") != nullptr;
    // A child without a name is called after the template it uses and is added as a new node, even
    // beside a namesake.
    const std::string name = isNamed ? document["name"].AsText() : LastStep(document["use"].AsText());
    Ref<Node> child = isNamed ? parent.Find(name) : nullptr;
    // A path with a slash can only mean a node that exists already, as a new child needs a single
    // name. Removing needs an existing one too.
    if (!child && (name.find('/') != name.npos || document.Find("remove"))) {
        throw JsonError(fmt::format("there is no \"{}\" to change", name));
    }
    if (document.Find("remove")) {
        child->Detach();
        return;
    }
    Apply(document, child ? *child : parent.Adopt(Node::MakeDetached(name)), source);
}

void TemplateBuilder::ApplyComponent(const std::string& key, const Json& fields, Node& node,
                                     const Source& source) {
    Part& part = PartOf(node, key);
    if (fields.IsNull()) {
        std::erase_if(node.components, [&](const auto& component) { return part.object == component.get(); });
        // Earlier layers go with the component, so if a later document names it again, it starts
        // afresh.
        part.layers.clear();
        return;
    }
    if (!fields.IsObject()) {
        throw JsonError("expected its fields, or null to remove it");
    }
    if (!part.object) {
        // The first document to name the component creates it, and later ones only add layers. If
        // creation throws, the part stays without an object and ReadFields skips it.
        part.object = node.Attach(CreateComponent(key));
    }
    part.layers.push_back({fields, source});
}

TemplateBuilder::Part& TemplateBuilder::PartOf(Node& node, const std::string& key) {
    // The index is the place the new part will take, and is ignored if the key is known. The
    // returned reference lasts only until the next new part, since the vector may move its
    // contents.
    const auto [place, isNew] = partIndex.try_emplace({node.InstanceId(), key}, parts.size());
    if (isNew) {
        parts.push_back({key.empty() ? &node : nullptr, node, key, {}});
    }
    return parts[place->second];
}

void TemplateBuilder::ReadFields() {
    for (const Part& part : parts) {
        if (part.object) {
            ReadPart(part);
        }
    }
    // A second loop, so that FieldsWritten runs only when all the parts have been read and may
    // look at other objects.
    for (const Part& part : parts) {
        if (part.object) {
            part.object->FieldsWritten();
        }
    }
}

void TemplateBuilder::ReadPart(const Part& part) const {
    const std::string component = part.key.empty() ? "" : ", " + part.key;
    // Collects the fields of all layers, since a required one may come from any of them.
    Json given;
    for (auto layer = part.layers.begin(); layer != part.layers.end(); ++layer) {
        // What a later layer replaces is not read at all: it may refer to a node that was removed.
        Json fields = layer->fields;
        for (auto later = std::next(layer); later != part.layers.end(); ++later) {
            for (const auto& [key, value] : later->fields.Members()) {
                // Objects stay in both layers and are read one after the other. With {"size": 1,
                // "style": {"a": 1}} under {"size": 2, "style": {"b": 2}}, the first layer reads
                // only "style" and the second reads both.
                if (!value.IsObject()) {
                    fields.Remove(key);
                }
            }
        }
        for (const auto& [key, value] : fields.Members()) {
            given.Set(key, value);
        }
        const std::string place = layer->source.file + ", " + PlaceIn(layer->source, *part.node) + component;
        // Each layer gets its own reader, because the same "@" name can mean different nodes in
        // different documents.
        ContentReader reader(place, layer->source.scope.Get(), part.node.Get());
        reader.ReadFields(*part.object, fields);
    }
    if (!isAbstract) {
        // A missing field was written nowhere, so it is reported against the template being built
        // and the node's full path.
        ContentReader reader(path + ", " + part.node->Path() + component);
        part.object->GetTypeInfo().CheckRequired(dynamic_cast<void*>(part.object.Get()), given, reader);
    }
}

} // namespace engine
