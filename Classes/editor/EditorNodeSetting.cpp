/*
 * Builds node trees from layout records. createNodeFromDataMap has EditorOverrideSetting make the
 * node, and loadFromDataMap then applies base properties, the type's own settings, actions and
 * children, which pass through createNodeFromDataMap again until the tree is complete. The
 * functions that take a file name first parse it into a rapidjson document, which has to live as
 * long as views of it are read. Around this stand helpers that find records and nodes by name,
 * choose a record's picture, share animations and convert points to and from text.
 */
#include "editor/EditorNodeSetting.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdint>

#include "core/DataCoder.h"
#include "core/GameUtils.h"
#include "editor/EditorActionSetting.h"
#include "editor/EditorOverrideSetting.h"
#include "editor/EditorUserType.h"
#include "editor/LayoutFile.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "ui/media/AnimLoader.h"

namespace {

// A view may be a map without being backed by JSON, so both are tested. A missing record fails
// here too, which is how a failed lookup ends in a null node.
bool isJsonMap(const VeltoValueMap& view) {
    return view.getValueType() == VeltoValueMap::ValueType::Json && view.isMap();
}

uint8_t lowByte(const VeltoValueMap& value) {
    return static_cast<uint8_t>(value.asInt());
}

void preloadImage(const VeltoValueMap& record) {
    const std::string sheet = record["PN"].asString();
    const std::string texture = record["TN"].asString();
    // With the mark set, the picture is a frame in a sheet, so the sheet is loaded together with
    // its texture; without it "TN" is a texture by itself.
    if (record["ISP"].asString().starts_with('1')) {
        if (!sheet.empty()) GameUtils::addImageToTextureCache(sheet, texture);
    } else if (!texture.empty()) {
        TextureCache::getInstance()->addImage(texture);
    }
}

// The values are set without asking whether the record has them, so what an existing node had
// before is overwritten; `skipBase` in loadFromDataMap avoids that.
void applyBaseProperties(Node* node, const VeltoValueMap& record) {
    node->setName(record["Name"].asString());
    node->setTag(record["Tag"].asInt());
    node->setAnchorPoint({record["AX"].asFloat(), record["AY"].asFloat()});
    node->setRotation(record["AG"].asFloat());
    node->setPosition(record["X"].asFloat(), record["Y"].asFloat());
    node->setLocalZOrder(record["Z"].asInt());
    // Types reported as having a fixed content size keep the size they have, and "SW" and "SH" are
    // ignored for them.
    if (!EditorOverrideSetting::isEditorRealUserTypeFixedContentSize(
            record["TN"].asString(), record["FN"].asString(), record["Type"].asString(), record["ToT"].asString())) {
        node->setContentSize({record["SW"].asFloat(), record["SH"].asFloat()});
    }
    node->setOpacity(lowByte(record["OP"]));
    node->setScaleX(record["ZX"].asFloat());
    node->setScaleY(record["ZY"].asFloat());
    node->setColor({lowByte(record["CR"]), lowByte(record["CG"]), lowByte(record["CB"])});
    node->setVisible(record["VB"].asInt() != 0);
}

std::vector<Node*> buildEach(const VeltoValueMap& records) {
    std::vector<Node*> nodes;
    records.forEach([&](const std::string&, const VeltoValueMap& record) {
        // Records that give no node are left out, so the callers never add a null child.
        if (Node* node = EditorNodeSetting::createNodeFromDataMap(record)) nodes.push_back(node);
    });
    return nodes;
}

void addChildren(Node* parent, const VeltoValueMap& record) {
    for (Node* child : buildEach(record["CHD"])) parent->addChild(child);
}

// Looks at direct children only and takes the first of that name; the search does not go deeper.
VeltoValueMap childNamed(const VeltoValueMap& parent, const std::string& name) {
    VeltoValueMap found;
    parent["CHD"].forEachWithBreak([&](const std::string&, const VeltoValueMap& child) {
        if (!child["Name"].hasError() && child["Name"].asString() == name) found = child;
        return found.hasError();
    });
    return found;
}

VeltoValueMap walk(VeltoValueMap view, const EditorNodeSetting::NamePath& names) {
    // Each name leads one level down: {"panel", "title"} finds "title" directly below "panel".
    // After a miss the view is an error, in which the remaining names find nothing. An empty path
    // gives back the view it started from.
    for (const std::string& name : names) view = childNamed(view, name);
    return view;
}

/// "run_01.png" gives "run_%d.png".
std::string frameFormatOf(const std::string& frameName) {
    const size_t dot = frameName.rfind('.');
    if (dot == std::string::npos) return {};
    const std::string stem = frameName.substr(0, dot);
    // For the stem "run_01" the last character that is no digit is at 3, so the first four,
    // "run_", are kept. For "01" there is none, and npos + 1 wraps to 0, which leaves just
    // "%d.png". The result ends in ".png" whatever the frame name ended in.
    return stem.substr(0, stem.find_last_not_of("0123456789") + 1) + "%d.png";
}

std::vector<int> splitNumbers(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    DataCoder::cutStringByFlag(text, pieces, separator);
    std::vector<int> numbers;
    for (const std::string& piece : pieces) numbers.push_back(DataCoder::fastConvertStringToInt(piece.c_str()));
    return numbers;
}

/// `frames` is a range, "1-4", or a list, "1,2,4".
Animation* createAnimation(const std::string& format, const std::string& frames, float interval) {
    if (frames.find('-') != std::string::npos) {
        const std::vector<int> ends = splitNumbers(frames, '-');
        // A garbled end must not set off a search through millions of frame names.
        const auto isSane = [](int number) { return number >= 0 && number <= LayoutFile::kMaxCount; };
        if (ends.size() < 2 || !isSane(ends[0]) || !isSane(ends[1])) return nullptr;
        return AnimLoader::createAnimation(format, ends[0], ends[1], interval);
    }
    // A lone number such as "3" is neither a range nor a list and gives no animation.
    if (frames.find(',') == std::string::npos) return nullptr;
    return AnimLoader::createAnimation(format, splitNumbers(frames, ','), interval, 1, false, {});
}

}  // namespace

Node* EditorNodeSetting::createNodeFromDataMap(const VeltoValueMap& record, bool withChildren, bool forceOE) {
    // A nonzero "OE" marks a record that is built only on demand, and `forceOE` is that demand.
    if (!isJsonMap(record) || (record["OE"].asInt() != 0 && !forceOE)) return nullptr;
    // Done before the node is created, so that the picture is in the cache by the time the node
    // needs it.
    if (m_isAutoLoadResEnabled) preloadImage(record);
    Node* node = EditorOverrideSetting::methodForCreateNode(record, nullptr);
    // If no node could be made, this returns at once and the null goes back to the caller.
    loadFromDataMap(node, record, withChildren);
    return node;
}

void EditorNodeSetting::loadFromDataMap(Node* node, const VeltoValueMap& record, bool withChildren, bool,
                                        const char* typeName, bool skipBase) {
    if (!node || !isJsonMap(record)) return;
    // Base values come first, so where the type's own step sets the same property, the type's
    // value stands.
    if (!skipBase) applyBaseProperties(node, record);
    // A node that carries the mark skips the type's own settings, but still gets its actions and
    // children.
    if (!EditorUserType::takeDoNotExtendMark(node)) {
        EditorOverrideSetting::methodForSetNodeAdvance(record, node, typeName);
    }
    if (const VeltoValueMap actions = record["EX"]["A"]; actions.isMap()) {
        EditorActionSetting::loadEditorActionsFromDataMap(node, actions);
    }
    // Children come last, so the node's own actions are loaded while it has none of the children
    // from this record.
    if (withChildren) addChildren(node, record);
}

Node* EditorNodeSetting::createLayerFromDataMap(const VeltoValueMap& layer) {
    if (!isJsonMap(layer)) return nullptr;
    Node* node = Node::create();
    // Both sizes are needed. A layer with only one of them takes the whole visible size instead.
    const bool hasSize = !layer["SW"].hasError() && !layer["SH"].hasError();
    node->setContentSize(hasSize ? Size(layer["SW"].asInt(), layer["SH"].asInt())
                                 : Director::getInstance()->getVisibleSize());
    node->setName(layer["Name"].asString());
    node->setTag(layer["Tag"].asInt());
    addChildren(node, layer);
    return node;
}

Node* EditorNodeSetting::createNodeByNameFromDataMap(const VeltoValueMap& start, bool withChildren,
                                                     const NamePath& names) {
    return createNodeFromDataMap(createDataMapByNameFromDataMap(start, names), withChildren);
}

VeltoValueMap EditorNodeSetting::createDataMapByNameFromDataMap(const VeltoValueMap& start, const NamePath& names) {
    // An empty path gives an empty view and thus no node, instead of building `start` itself. The
    // lookup from a file differs: there an empty path means the whole layer.
    return names.empty() ? VeltoValueMap() : walk(start, names);
}

Node* EditorNodeSetting::createLayerFromJsonFile(const std::string& name) {
    return createNodeByNameFromLayerJsonFile(name, true);
}

Node* EditorNodeSetting::createNodeByNameFromLayerJsonFile(const std::string& fileName, bool withChildren,
                                                           const NamePath& names) {
    // The document lives only for this call, which is enough because the nodes are built before it
    // ends. Actions that need child records later hold a KeptRecord of them.
    rapidjson::Document document;
    const VeltoValueMap view = createDataMapByNameFromLayerJsonFile(document, fileName, names);
    // A layer is built as a plain node by its own function, and always with its children:
    // `withChildren` counts only for a named record.
    return names.empty() ? createLayerFromDataMap(view) : createNodeFromDataMap(view, withChildren);
}

VeltoValueMap EditorNodeSetting::createDataMapByNameFromLayerJsonFile(rapidjson::Document& document,
                                                                      const std::string& fileName,
                                                                      const NamePath& names) {
    // The view refers to the caller's `document`, which must therefore outlive it.
    return walk(LayoutFile::readLayer(fileName, document), names);
}

void EditorNodeSetting::createLayersFromProjectFile(const std::string& name, std::vector<Node*>& layers,
                                                    std::vector<Node*>* resources) {
    rapidjson::Document document;
    const VeltoValueMap project = LayoutFile::readProject(name, document);
    // Resource nodes are built only for a caller that asks for them. Both vectors are appended to,
    // not cleared.
    if (resources) std::ranges::copy(buildEach(project["Res"]), std::back_inserter(*resources));
    // The children of a project are names of layers, each read from a file of its own. One that
    // fails is skipped, so positions in `layers` need not match those in the project.
    project["CHD"].forEach([&](const std::string&, const VeltoValueMap& layerName) {
        if (Node* layer = createLayerFromJsonFile(layerName.asString())) layers.push_back(layer);
    });
}

void EditorNodeSetting::getNodeAndChildrenNameMap(Node* node, NodeNameMap& names) {
    if (!node) return;
    // A node is entered before its children, and `emplace` keeps an entry that exists, so a parent
    // wins over a descendant of the same name.
    if (!node->getName().empty()) names.emplace(node->getName(), node);
    for (Node* child : node->getChildren()) getNodeAndChildrenNameMap(child, names);
}

int EditorNodeSetting::setNodePointerWithMatchedNameMap(const std::unordered_map<std::string, Node**>& wanted,
                                                        const NodeNameMap& found, NodeNameMap* matched) {
    int written = 0;
    for (const auto& [name, place] : wanted) {
        const auto entry = found.find(name);
        // A name that is not found leaves its pointer untouched, so callers should set it
        // beforehand or compare the returned count with the size of `wanted`.
        if (entry == found.end()) continue;
        *place = entry->second;
        if (matched) matched->insert(*entry);
        ++written;
    }
    return written;
}

EditorNodeSetting::ResKind EditorNodeSetting::setByResSetting(const VeltoValueMap& record, const ImageCallback& onFrame,
                                                              const ImageCallback& onTexture,
                                                              const std::function<void()>& onNone) {
    // A missing record is reported apart from one with an empty picture name: only the latter
    // calls `onNone`.
    if (record.hasError()) return ResKind::NoRecord;
    const bool isFrame = record["ISP"].asBool();
    const std::string name = record[isFrame ? "FN" : "TN"].asString();
    if (name.empty()) {
        if (onNone) onNone();
        return ResKind::None;
    }
    // An empty callback is skipped, and the kind is returned all the same, so a caller may use the
    // result alone.
    if (const ImageCallback& callback = isFrame ? onFrame : onTexture) callback(name);
    return isFrame ? ResKind::Frame : ResKind::Texture;
}

Animation* EditorNodeSetting::loadAnimFromDataMap(const VeltoValueMap& record) {
    const VeltoValueMap user = record["User"];
    const std::string name = user["S_AnimN"].asString();
    // The first record loaded under a name decides its frames. Later ones with that name get the
    // shared animation, and their own frames and interval are not read.
    if (Animation* shared = name.empty() ? nullptr : AnimLoader::getPublicAnim(name)) return shared;

    const std::string format = frameFormatOf(record["FN"].asString());
    if (format.empty() || user["F_AnimI"].hasError()) return nullptr;
    Animation* animation = createAnimation(format, user["S_Anim"].asString(), user["F_AnimI"].asFloat());
    // Only a finished animation is registered, so after a failure another record can still supply
    // the name.
    if (animation && !name.empty()) AnimLoader::addPublicAnim(animation, name);
    return animation;
}

std::string EditorNodeSetting::_convertResFileNameToAtlasFileName(const std::string& frameName) {
    return EditorOverrideSetting::_convertResFileNameToAtlasFileName(frameName);
}

std::string EditorNodeSetting::convertPointToString(Vec2 point) {
    DataCoder* coder = DataCoder::getInstance();
    const std::string x = coder->fastConvertFloatToString(point.x, 2);
    // Gives "x:y", the form that convertSringToPoint reads back. The separator is a colon here,
    // not the comma used in action arguments.
    return x + ':' + coder->fastConvertFloatToString(point.y, 2);
}

Vec2 EditorNodeSetting::convertSringToPoint(const std::string& text) {
    const size_t colon = text.find(':');
    // A text without a colon gives a default point. "12.5:40" is cut at position 4 into "12.5"
    // and, one past the colon, "40".
    if (colon == std::string::npos) return {};
    return {DataCoder::fastConvertStringToFloat(text.substr(0, colon).c_str()),
            DataCoder::fastConvertStringToFloat(text.c_str() + colon + 1)};
}

void EditorNodeSetting::getPointsMapFromNodeDataMap(std::map<int, Vec2>& points, const VeltoValueMap& view) {
    view["P"].forEach([&](const std::string& key, const VeltoValueMap& point) {
        // Keys become numbers, so the map runs 2 before 10, which text keys would not. A point
        // that `points` already has under a number stays.
        points.emplace(DataCoder::fastConvertStringToInt(key.c_str()), convertSringToPoint(point.asString()));
    });
}
