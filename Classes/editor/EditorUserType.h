#pragma once

#include <functional>
#include <string>

class Node;
class VeltoValueMap;

/// Classes that a record asks for by its user type, in place of the plain node of its layout type.
class EditorUserType {
public:
    /// For the game's own classes, which the application registers at launch. They come with their looks complete, so
    /// they get the record's base properties, actions and children, but not the keys of its type.
    static void registerGameType(const std::string& name, std::function<Node*()> create);
    static bool isKnown(const std::string& name);

    static Node* methodForCreateNode(const VeltoValueMap& record, const std::string& name);

    /// Makes the next record that is applied to `node` leave out the keys of its type. Takes the node's user data.
    static void enableNodeDoNotExtendFromBaseNode(Node* node);
    /// Clears that mark, and tells whether it was set.
    static bool takeDoNotExtendMark(Node* node);
};
