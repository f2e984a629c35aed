#pragma once

#include <rapidjson/fwd.h>

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/VeltoValueMap.h"
#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

class Animation;
class Node;

/// Builds nodes from layout records (docs/layouts.md): base properties, the keys of the type, actions, then children.
/// Whatever cannot be found or built gives a null node or an empty view.
class EditorNodeSetting {
public:
    /// Names of records, each a child of the one before.
    using NamePath = std::vector<std::string>;
    using NodeNameMap = std::unordered_map<std::string, Node*>;
    using ImageCallback = std::function<void(const std::string&)>;

    enum class ResKind { NoRecord = -1, None = 0, Frame = 1, Texture = 2 };

    /// `forceOE` also builds a record that is marked as built on demand only.
    static Node* createNodeFromDataMap(const VeltoValueMap& record, bool withChildren = true, bool forceOE = false);
    /// Applies a record to a node that exists. `typeName` chooses the type's keys in place of the record's own type;
    /// `flag` has no effect.
    static void loadFromDataMap(Node* node, const VeltoValueMap& record, bool withChildren = true, bool flag = true,
                                const char* typeName = nullptr, bool skipBase = false);
    static Node* createLayerFromDataMap(const VeltoValueMap& layer);

    /// Engine values keep no order of children, so nothing is built from them.
    static Node* createNodeFromDataMap(const ValueMap&, bool = true, bool = false) { return nullptr; }
    static void loadFromDataMap(Node*, const ValueMap&, bool = true, bool = true, const char* = nullptr, bool = false) {
    }
    static Node* createLayerFromDataMap(const ValueMap&) { return nullptr; }

    static Node* createNodeByNameFromDataMap(const VeltoValueMap& start, bool withChildren, const NamePath& names);
    static VeltoValueMap createDataMapByNameFromDataMap(const VeltoValueMap& start, const NamePath& names);

    static Node* createLayerFromJsonFile(const std::string& name);
    /// Without names, builds the whole layer.
    static Node* createNodeByNameFromLayerJsonFile(const std::string& fileName, bool withChildren,
                                                   const NamePath& names = {});
    /// Reads the layer into `document`, which the view points into.
    static VeltoValueMap createDataMapByNameFromLayerJsonFile(rapidjson::Document& document,
                                                              const std::string& fileName, const NamePath& names = {});
    /// Appends the project's layers, and its resource nodes when asked for them. The nodes are autoreleased.
    static void createLayersFromProjectFile(const std::string& name, std::vector<Node*>& layers,
                                            std::vector<Node*>* resources = nullptr);

    static void getNodeAndChildrenNameMap(Node* node, NodeNameMap& names);
    /// Fills the places in `wanted` whose names are in `found`, and counts them.
    static int setNodePointerWithMatchedNameMap(const std::unordered_map<std::string, Node**>& wanted,
                                                const NodeNameMap& found, NodeNameMap* matched = nullptr);

    /// Calls the one callback that fits the record's image.
    static ResKind setByResSetting(const VeltoValueMap& record, const ImageCallback& onFrame,
                                   const ImageCallback& onTexture, const std::function<void()>& onNone);
    /// The frame animation that a record describes; a named one is shared through `AnimLoader`.
    static Animation* loadAnimFromDataMap(const VeltoValueMap& record);
    static std::string _convertResFileNameToAtlasFileName(const std::string& frameName);

    /// Points are written "x:y".
    static std::string convertPointToString(Vec2 point);
    static Vec2 convertSringToPoint(const std::string& text);
    static void getPointsMapFromNodeDataMap(std::map<int, Vec2>& points, const VeltoValueMap& view);

    /// Whether a record's sheet or texture is loaded before its node is made.
    static void setAutoLoadResEnabled(bool enabled) { m_isAutoLoadResEnabled = enabled; }
    static bool isAutoLoadResEnabled() { return m_isAutoLoadResEnabled; }

private:
    static inline bool m_isAutoLoadResEnabled = true;
};
