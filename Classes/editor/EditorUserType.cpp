/*
 * Turns a user type's name into a node, from one built-in name or from a process-wide table of
 * creator functions. Nodes from the table leave here with a mark in their user data, which the
 * code that applies the record takes off again; the zooming button gets no mark.
 */
#include "editor/EditorUserType.h"

#include <unordered_map>

#include "core/VeltoValueMap.h"
#include "ui/buttons/SpriteButtonZooming.h"

namespace {

constexpr const char* kZoomingButton = "SpriteButtonZooming";
constexpr float kZoomScale = 0.9f;
constexpr float kZoomSeconds = 0.4f;

// Only compared, never dereferenced: address 1 cannot be mistaken for a real object stored as user
// data.
void* const kDoNotExtendMark = reinterpret_cast<void*>(1);

std::unordered_map<std::string, std::function<Node*()>> gameTypes;

}  // namespace

void EditorUserType::registerGameType(const std::string& name, std::function<Node*()> create) {
    // Registering a name again replaces its creator.
    gameTypes[name] = std::move(create);
}

bool EditorUserType::isKnown(const std::string& name) {
    return name == kZoomingButton || gameTypes.contains(name);
}

Node* EditorUserType::methodForCreateNode(const VeltoValueMap& record, const std::string& name) {
    // The built-in name is tested first, so it wins over a creator registered under the same name.
    if (name == kZoomingButton)
        return SpriteButtonZooming::create(record["FN"].asString(), kZoomScale, kZoomSeconds, 0);

    const auto type = gameTypes.find(name);
    Node* node = type == gameTypes.end() ? nullptr : type->second();
    if (node) enableNodeDoNotExtendFromBaseNode(node);
    return node;
}

void EditorUserType::enableNodeDoNotExtendFromBaseNode(Node* node) {
    node->setUserData(kDoNotExtendMark);
}

bool EditorUserType::takeDoNotExtendMark(Node* node) {
    if (node->getUserData() != kDoNotExtendMark) return false;
    node->setUserData(nullptr);
    return true;
}
