// The type table, and the making of each type's node.

#include "editor/EditorOverrideSetting.h"

#include "editor/EditorNodeSetting.h"
#include "editor/EditorUserType.h"
#include "editor/LayoutFile.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/LoadingBar.h"
#include "ui/bars/VeltoLoadingBar.h"
#include "ui/buttons/SpriteButtonRedPoint.h"
#include "ui/buttons/StretchButton.h"
#include "ui/media/GhostSpine.h"
#include "ui/media/SpineNode.h"
#include "ui/particles/ParticleNode.h"
#include "ui/scroll/ScrollContainer.h"
#include "ui/scroll/ScrollInnerContainerRecycled.h"
#include "ui/text/NumberAtlas.h"
#include "ui/text/VeltoEditBoxSuit.h"
#include "ui/text/VeltoLabel.h"

namespace {

using TypeID = EditorOverrideSetting::TypeID;
using View = VeltoValueMap;

constexpr const char* kBlankBoxFrame = "blank_box.png";

Size sizeOf(const View& record) {
    return {record["SW"].asFloat(), record["SH"].asFloat()};
}

/// Makes a `T` from the record's frame or texture, or an empty one.
template <class T, class FromFrame, class FromTexture>
T* createFromImage(const View& record, FromFrame fromFrame, FromTexture fromTexture) {
    T* node = nullptr;
    EditorNodeSetting::setByResSetting(
        record, [&](const std::string& frame) { node = fromFrame(frame); },
        [&](const std::string& file) { node = fromTexture(file); }, [&] { node = T::create(); });
    return node;
}

template <class SpriteType>
SpriteType* createSprite(const View& record) {
    return createFromImage<SpriteType>(record, SpriteType::createWithSpriteFrameName,
                                       [](const std::string& file) { return SpriteType::create(file); });
}

Node* createLoadingBar(const View& record) {
    return createFromImage<LoadingBar>(
        record,
        [](const std::string& frame) { return LoadingBar::create(frame, LoadingBar::TextureSource::SpriteFrame); },
        [](const std::string& file) { return LoadingBar::create(file, LoadingBar::TextureSource::File); });
}

Node* createEditBox(const View& record) {
    const View ex = record["EX"];
    if (EditorNodeSetting::isAutoLoadResEnabled()) EditorOverrideSetting::_loadResFromExtendKeyMap(ex);

    const bool fromFrames = record["ISP"].asBool();
    const auto picture = [fromFrames](const View& frame, const View& file) -> Sprite* {
        const std::string name = (fromFrames ? frame : file).asString();
        if (name.empty()) return nullptr;
        return fromFrames ? Scale9Sprite::createWithSpriteFrameName(name) : Scale9Sprite::create(name);
    };
    Sprite* normal = picture(record["FN"], record["TN"]);
    if (!normal) return EditBox::create(sizeOf(record), Scale9Sprite::createWithSpriteFrameName(kBlankBoxFrame));
    return EditBox::create(sizeOf(record), normal, picture(ex["EIF1"], ex["EIT1"]), picture(ex["EIF2"], ex["EIT2"]));
}

Node* createEditBoxSuit(const View& record) {
    VeltoEditBoxSuit* suit = nullptr;
    const Size size = sizeOf(record);
    EditorNodeSetting::setByResSetting(
        record, [&](const std::string& frame) { suit = VeltoEditBoxSuit::create(size, frame); },
        [&](const std::string& file) {
            suit = VeltoEditBoxSuit::create();
            suit->setBackgroundImageTexture(file);
            suit->setContentSize(size);
        },
        [&] { suit = VeltoEditBoxSuit::create(size, kBlankBoxFrame); });
    return suit;
}

Node* createClippingNode(const View& record) {
    Node* stencil = createSprite<Scale9Sprite>(record);
    if (!stencil) return nullptr;
    stencil->setPosition(sizeOf(record).at({0.5f, 0.5f}));
    return ClippingNode::create(stencil);
}

Node* createScrollContainer(const View& record) {
    const View user = record["User"];
    ScrollInnerContainer* inner = nullptr;
    if (user["B_REC"].asBool()) {
        const auto leaveEmpty = [](int, ScrollContainerCell*) {};  // until the window sets its own
        inner = ScrollInnerContainerRecycled::create(leaveEmpty, leaveEmpty,
                                                     Size(user["F_CESW"].asFloat(), user["F_CESH"].asFloat()));
    }
    return ScrollContainer::create(sizeOf(record), {user["F_INSW"].asFloat(), user["F_INSH"].asFloat()}, inner);
}

Node* createSpineNode(const View& record) {
    const std::string name = record["EX"]["S"]["P"].asString();
    return name.empty() ? nullptr : SpineNode::create(name);
}

Node* createOfType(TypeID type, const View& record) {
    // clang-format off
    switch (type) {
        case TypeID::Node: return Node::create();
        case TypeID::Sprite: return createSprite<Sprite>(record);
        case TypeID::Scale9Sprite: return createSprite<Scale9Sprite>(record);
        case TypeID::SpriteButton: return SpriteButton::create();
        case TypeID::StretchButton: return StretchButton::create();
        case TypeID::SpriteButtonRedPoint: return SpriteButtonRedPoint::create("", "");
        case TypeID::StretchButtonRedPoint: return StretchButtonRedPoint::create("", "");
        case TypeID::VeltoLabel: return VeltoLabel::create();
        case TypeID::NumberAtlas:
            return NumberAtlas::create(
                "", EditorOverrideSetting::_convertResFileNameToAtlasFileName(record["FN"].asString()));
        case TypeID::LoadingBar: return createLoadingBar(record);
        case TypeID::VeltoLoadingBar:
            return createFromImage<VeltoLoadingBar>(
                record, VeltoLoadingBar::createWithSpriteFrameName, VeltoLoadingBar::createWithFileName);
        case TypeID::EditBox: return createEditBox(record);
        case TypeID::VeltoEditBoxSuit: return createEditBoxSuit(record);
        case TypeID::ClippingNode: return createClippingNode(record);
        case TypeID::ClippingRectangleNode: return ClippingRectangleNode::create(Rect(Vec2(), sizeOf(record)));
        case TypeID::ScrollContainer: return createScrollContainer(record);
        case TypeID::Layout: return Layout::create();
        case TypeID::SpineNode: return createSpineNode(record);
        case TypeID::GhostSpine: return GhostSpine::create();
        case TypeID::ParticleNode: return ParticleNode::create(record["EX"]["P"]);
        case TypeID::EditorRes:
        case TypeID::EPoint:
        case TypeID::Unknown: break;
    }
    // clang-format on
    LayoutFile::reportError(record["Type"].asString(), "methodForCreateNode");
    return nullptr;
}

}  // namespace

const std::unordered_map<std::string, TypeID> EditorOverrideSetting::m_editorRealTypeIDHash = {
    {"EditorRes", TypeID::EditorRes},
    {"Sprite", TypeID::Sprite},
    {"Scale9Sprite", TypeID::Scale9Sprite},
    {"SpriteButton", TypeID::SpriteButton},
    {"StretchButton", TypeID::StretchButton},
    {"SpriteButtonRedPoint", TypeID::SpriteButtonRedPoint},
    {"StretchButtonRedPoint", TypeID::StretchButtonRedPoint},
    {"NumberAtlas", TypeID::NumberAtlas},
    {"LoadingBar", TypeID::LoadingBar},
    {"VeltoLoadingBar", TypeID::VeltoLoadingBar},
    {"EditBox", TypeID::EditBox},
    {"VeltoEditBoxSuit", TypeID::VeltoEditBoxSuit},
    {"ClippingNode", TypeID::ClippingNode},
    {"Node", TypeID::Node},
    {"EPoint", TypeID::EPoint},
    {"VeltoLabel", TypeID::VeltoLabel},
    {"ScrollContainer", TypeID::ScrollContainer},
    {"Layout", TypeID::Layout},
    {"SpineNode", TypeID::SpineNode},
    {"GhostSpine", TypeID::GhostSpine},
    {"ParticleNode", TypeID::ParticleNode},
    {"ClippingRectangleNode", TypeID::ClippingRectangleNode},
};

const std::unordered_set<std::string> EditorOverrideSetting::m_editorRealTypeFixedContentSize = {
    "EditorRes", "Sprite", "SpriteButton", "SpriteButtonRedPoint"};

const std::unordered_set<std::string> EditorOverrideSetting::m_editorUserTypeFixedContentSize = {"SpriteButtonZooming"};

TypeID EditorOverrideSetting::getEditorRealTypeID(const std::string& typeName) {
    const auto found = m_editorRealTypeIDHash.find(typeName);
    return found == m_editorRealTypeIDHash.end() ? TypeID::Unknown : found->second;
}

Node* EditorOverrideSetting::methodForCreateNode(const View& record, const char* typeName) {
    if (const std::string userType = record["ToT"].asString(); !userType.empty()) {
        if (!EditorUserType::isKnown(userType)) {
            LayoutFile::reportError(userType, "methodForCreateNode");
            return nullptr;
        }
        if (Node* node = EditorUserType::methodForCreateNode(record, userType)) return node;
    }
    return createOfType(getEditorRealTypeID(typeName ? typeName : record["Type"].asString()), record);
}

bool EditorOverrideSetting::isEditorRealUserTypeFixedContentSize(const std::string& texture, const std::string& frame,
                                                                 const std::string& type, const std::string& userType) {
    if (texture.empty() && frame.empty()) return false;
    return userType.empty() ? isEditorRealTypeFixedContentSize(type) : isEditorUserTypeFixedContentSize(userType);
}

bool EditorOverrideSetting::isEditorRealTypeFixedContentSize(const std::string& type) {
    return m_editorRealTypeFixedContentSize.contains(type);
}

bool EditorOverrideSetting::isEditorUserTypeFixedContentSize(const std::string& userType) {
    return m_editorUserTypeFixedContentSize.contains(userType);
}

std::string EditorOverrideSetting::_convertResFileNameToAtlasFileName(const std::string& frameName) {
    const size_t dot = frameName.rfind('.');
    return dot == std::string::npos || dot == 0 ? "" : frameName.substr(0, dot - 1) + "%c.png";
}

void EditorOverrideSetting::addCustomUserKey(const std::string&, std::vector<std::string>& keys) {
    keys.emplace_back("S_UA=");
}

void EditorOverrideSetting::addCustomUserKeyMap(const std::string& typeName, ValueMap& keys) {
    std::vector<std::string> entries;
    addCustomUserKey(typeName, entries);
    for (const std::string& entry : entries) {
        const size_t equals = entry.find('=');
        keys.emplace(entry.substr(0, equals), equals == std::string::npos ? Value() : Value(entry.substr(equals + 1)));
    }
}
