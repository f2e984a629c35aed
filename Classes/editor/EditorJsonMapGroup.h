#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/VeltoValueMap.h"

class Animation;
class Node;

/// The loaded layout layers, with every named record in them indexed by name; the first record of a name wins.
/// Views of records stay valid until `clear`. An unknown name gives a null node or an empty view.
class EditorJsonMapGroup {
public:
    EditorJsonMapGroup();
    ~EditorJsonMapGroup();

    /// Loads "res/editor/<name>.vet", unless a layer of that name is loaded already.
    void addLayer(const std::string& name);
    void clear();

    /// `forceOE` also builds a record that is marked as built on demand only.
    Node* createNode(const std::string& name, bool withChildren = true, bool forceOE = true) const;
    Node* createNodeFromDataMap(const VeltoValueMap& record, bool withChildren = true, bool forceOE = true) const;
    Node* createLayer(const std::string& name) const;
    Animation* createAnimationFromDataMap(const VeltoValueMap& record) const;

    /// Applies a record to a node that exists. `typeName` chooses the type's keys in place of the record's own type.
    VeltoValueMap loadNode(Node* node, const std::string& name, bool withChildren = true,
                           const char* typeName = nullptr) const;
    void loadNode(Node* node, const VeltoValueMap& record, bool withChildren = true,
                  const char* typeName = nullptr) const;

    VeltoValueMap getNodeDataMap(const std::string& name) const;
    /// The first record of that name below `record`, depth first.
    VeltoValueMap getNodeDataMapFromDataMap(const VeltoValueMap& record, const std::string& name) const;
    VeltoValueMap getLayerDataMap(const std::string& name) const;
    std::string getNodeDataMapUserArgs(const VeltoValueMap& view) const;
    std::string getNodeDataMapFrameName(const VeltoValueMap& record) const;

private:
    struct Layer;

    void _indexChildren(const VeltoValueMap& parent);

    std::vector<std::unique_ptr<Layer>> layers;
    std::unordered_map<std::string, VeltoValueMap> records;
};
