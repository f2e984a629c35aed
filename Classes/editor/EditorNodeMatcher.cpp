/*
 * Fills and reads the name index behind the header's typed lookups; its pointers are raw, so clear
 * it before the nodes go.
 */
#include "editor/EditorNodeMatcher.h"

#include "editor/EditorNodeSetting.h"
#include "editor/LayoutFile.h"

void EditorNodeMatcher::addNameMatchNode(Node* root) {
    EditorNodeSetting::getNodeAndChildrenNameMap(root, nodes);
}

Node* EditorNodeMatcher::_lookUp(const std::string& name) const {
    const auto found = nodes.find(name);
    return found == nodes.end() ? nullptr : found->second;
}

void EditorNodeMatcher::_reportMissing(const std::string& name) {
    LayoutFile::reportError(name, "match");
}
