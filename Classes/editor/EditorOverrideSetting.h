#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/VeltoValueMap.h"
#include "engine/base/Value.h"

class ClippingNode;
class EditBox;
class GhostSpine;
class Layout;
class Node;
class NumberAtlas;
class ParticleNode;
class ScrollContainer;
class SpineNode;
class Sprite;
class SpriteButton;
class SpriteButtonRedPoint;
class VeltoEditBoxSuit;
class VeltoLabel;

/// The node types of a layout: which node each makes, and which keys of its own it reads.
class EditorOverrideSetting {
public:
    using View = VeltoValueMap;

    enum class TypeID {
        Unknown = -1,
        EditorRes = 0,
        Sprite = 10,
        Scale9Sprite = 11,
        SpriteButton = 20,
        StretchButton = 21,
        SpriteButtonRedPoint = 22,
        StretchButtonRedPoint = 23,
        NumberAtlas = 30,
        LoadingBar = 40,
        VeltoLoadingBar = 41,
        EditBox = 50,
        VeltoEditBoxSuit = 51,
        ClippingNode = 60,
        Node = 1000,
        EPoint = 1010,
        VeltoLabel = 1020,
        ScrollContainer = 1030,
        Layout = 1040,
        SpineNode = 1050,
        GhostSpine = 1051,
        ParticleNode = 1060,
        ClippingRectangleNode = 1070,
    };

    static TypeID getEditorRealTypeID(const std::string& typeName);

    /// The bare node of a record, or null. In both, a null `typeName` stands for the record's own type.
    static Node* methodForCreateNode(const View& record, const char* typeName);
    /// Applies the keys of the type, unless the node is not of that type.
    static void methodForSetNodeAdvance(const View& record, Node* node, const char* typeName);

    /// Whether a node keeps the size of its picture, whatever size its record gives.
    static bool isEditorRealUserTypeFixedContentSize(const std::string& texture, const std::string& frame,
                                                     const std::string& type, const std::string& userType);
    static bool isEditorRealTypeFixedContentSize(const std::string& type);
    static bool isEditorUserTypeFixedContentSize(const std::string& userType);

    /// "num_gold_0.png" gives "num_gold_%c.png".
    static std::string _convertResFileNameToAtlasFileName(const std::string& frameName);

    /// The free keys that an editor offers for a type, as "key=default" or as a map.
    static void addCustomUserKey(const std::string& typeName, std::vector<std::string>& keys);
    static void addCustomUserKeyMap(const std::string& typeName, ValueMap& keys);

    // The readers take a record's "EX" and "User" maps and the record itself, which may be empty.
    static void setVeltoLabelByKeyMaps(VeltoLabel* label, const View& ex, const View& user, const View& record);
    static void setSpriteByKeyMaps(Sprite* sprite, const View& ex, const View& user, const View& record);
    static void setSpriteButtonByKeyMaps(SpriteButton* button, const View& ex, const View& user, const View& record);
    static void setSpriteButtonRedPointByKeyMaps(SpriteButtonRedPoint* button, const View& ex, const View& user,
                                                 const View& record);
    static void setNumberAtlasByKeyMaps(NumberAtlas* atlas, const View& ex, const View& user, const View& record);
    static void setScrollContainerByKeyMaps(ScrollContainer* scroll, const View& ex, const View& user,
                                            const View& record);
    static void setEditBoxByKeyMaps(EditBox* box, const View& ex, const View& user, const View& record);
    static void setVeltoEditBoxSuitByKeyMaps(VeltoEditBoxSuit* suit, const View& ex, const View& user,
                                             const View& record);
    static void setLayoutByKeyMaps(Layout* layout, const View& ex, const View& user, const View& record);
    static void setClippingNodeByKeyMaps(ClippingNode* clip, const View& ex, const View& user, const View& record);
    static void setParticleNodeByKeyMaps(ParticleNode* particles, const View& ex, const View& user, const View& record);
    static void setSpineNodeByKeyMaps(SpineNode* skeleton, const View& ex, const View& user, const View& record);
    static void setGhostSpineByKeyMaps(GhostSpine* ghost, const View& ex, const View& user, const View& record);

    /// Loads the pressed and the disabled picture.
    static void _loadResFromExtendKeyMap(const View& ex);

private:
    static const std::unordered_map<std::string, TypeID> m_editorRealTypeIDHash;
    static const std::unordered_set<std::string> m_editorRealTypeFixedContentSize;
    static const std::unordered_set<std::string> m_editorUserTypeFixedContentSize;
};
