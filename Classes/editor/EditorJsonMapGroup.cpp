/*
 * Keeps parsed layout layers in memory and hands out views of their records, which
 * EditorNodeSetting turns into nodes. addLayer parses a file into a Layer that owns the document,
 * then walks it to index its named records; node lookups use that index, while layer lookups
 * compare the names of the roots. As the views refer to the documents, they must not be used after
 * `clear` or after the group is gone.
 */
#include "editor/EditorJsonMapGroup.h"

#include <rapidjson/document.h>

#include "editor/EditorNodeSetting.h"
#include "editor/LayoutFile.h"

// `root` and the indexed views refer to `document`, so the two are kept together. Layers are held
// by pointer, which leaves them at the same address while the vector grows.
struct EditorJsonMapGroup::Layer {
    rapidjson::Document document;
    VeltoValueMap root;
};

// Constructor and destructor are defined here because the vector's unique_ptr needs the complete
// Layer, which the header only declares.
EditorJsonMapGroup::EditorJsonMapGroup() = default;
EditorJsonMapGroup::~EditorJsonMapGroup() = default;

void EditorJsonMapGroup::addLayer(const std::string& name) {
    if (!getLayerDataMap(name).hasError()) return;

    auto layer = std::make_unique<Layer>();
    layer->root = LayoutFile::readLayer(name, layer->document);
    // A layer that cannot be read is dropped before anything is indexed, so no view of it remains.
    if (layer->root.hasError()) return;
    _indexChildren(layer->root);
    layers.push_back(std::move(layer));
}

void EditorJsonMapGroup::_indexChildren(const VeltoValueMap& parent) {
    parent["CHD"].forEach([this](const std::string&, const VeltoValueMap& record) {
        // Records without a name are not indexed, but their children still are. The root itself is
        // not either, so getNodeDataMap does not find a layer by the layer's own name.
        if (const std::string name = record["Name"].asString(); !name.empty()) records.emplace(name, record);
        _indexChildren(record);
    });
}

void EditorJsonMapGroup::clear() {
    // The views go before the documents they refer to.
    records.clear();
    layers.clear();
}

Node* EditorJsonMapGroup::createNode(const std::string& name, bool withChildren, bool forceOE) const {
    return createNodeFromDataMap(getNodeDataMap(name), withChildren, forceOE);
}

Node* EditorJsonMapGroup::createNodeFromDataMap(const VeltoValueMap& record, bool withChildren, bool forceOE) const {
    return EditorNodeSetting::createNodeFromDataMap(record, withChildren, forceOE);
}

Node* EditorJsonMapGroup::createLayer(const std::string& name) const {
    return EditorNodeSetting::createLayerFromDataMap(getLayerDataMap(name));
}

Animation* EditorJsonMapGroup::createAnimationFromDataMap(const VeltoValueMap& record) const {
    return EditorNodeSetting::loadAnimFromDataMap(record);
}

VeltoValueMap EditorJsonMapGroup::loadNode(Node* node, const std::string& name, bool withChildren,
                                           const char* typeName) const {
    const VeltoValueMap record = getNodeDataMap(name);
    loadNode(node, record, withChildren, typeName);
    // The record is returned so that the caller can read further members from it.
    return record;
}

void EditorJsonMapGroup::loadNode(Node* node, const VeltoValueMap& record, bool withChildren,
                                  const char* typeName) const {
    EditorNodeSetting::loadFromDataMap(node, record, withChildren, true, typeName);
}

VeltoValueMap EditorJsonMapGroup::getNodeDataMap(const std::string& name) const {
    const auto found = records.find(name);
    return found == records.end() ? VeltoValueMap() : found->second;
}

VeltoValueMap EditorJsonMapGroup::getNodeDataMapFromDataMap(const VeltoValueMap& record,
                                                            const std::string& name) const {
    VeltoValueMap found;
    record["CHD"].forEachWithBreak([&](const std::string&, const VeltoValueMap& child) {
        // With children A and B, a match anywhere inside A wins over B itself. The first hit ends
        // the loop on each level of the recursion.
        found = child["Name"].asString() == name ? child : getNodeDataMapFromDataMap(child, name);
        return found.hasError();
    });
    return found;
}

VeltoValueMap EditorJsonMapGroup::getLayerDataMap(const std::string& name) const {
    for (const auto& layer : layers) {
        const VeltoValueMap layerName = layer->root["Name"];
        // A root without a "Name" matches nothing, not even an empty name.
        if (!layerName.hasError() && layerName.asString() == name) return layer->root;
    }
    return {};
}

std::string EditorJsonMapGroup::getNodeDataMapUserArgs(const VeltoValueMap& view) const {
    return view["S_UA"].asString();
}

std::string EditorJsonMapGroup::getNodeDataMapFrameName(const VeltoValueMap& record) const {
    return record["FN"].asString();
}
