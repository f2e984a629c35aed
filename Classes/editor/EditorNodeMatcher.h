#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

/// Finds the nodes of a built layout by name, so that a window can bind its members. It holds no references.
class EditorNodeMatcher {
public:
    EditorNodeMatcher() = default;
    explicit EditorNodeMatcher(Node* root) { addNameMatchNode(root); }

    /// Adds `root` and all below it; the first node of a name keeps the name.
    void addNameMatchNode(Node* root);
    void clear() { nodes.clear(); }

    /// The node of that name; null when there is none or it is not a `T`.
    template <class T = Node>
    T* find(const std::string& name, bool reportMissing = true) const {
        T* node = dynamic_cast<T*>(_lookUp(name));
        if (!node && reportMissing) _reportMissing(name);
        return node;
    }

    /// Writes the node to `out`, which a miss leaves as it is.
    template <class T>
    bool match(const std::string& name, T*& out, bool reportMissing = true) const {
        T* node = find<T>(name, reportMissing);
        if (node) out = node;
        return node != nullptr;
    }

    template <class T>
    bool match(const std::string& name, RefPtr<T>& out, bool reportMissing = true) const {
        T* node = find<T>(name, reportMissing);
        if (node) out = node;
        return node != nullptr;
    }

private:
    Node* _lookUp(const std::string& name) const;
    static void _reportMissing(const std::string& name);

    std::unordered_map<std::string, Node*> nodes;
};
