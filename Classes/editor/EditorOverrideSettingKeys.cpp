// The keys that each node type reads from its record.

#include <array>
#include <map>
#include <optional>

#include "core/DataCoder.h"
#include "core/GameUtils.h"
#include "editor/EditorNodeSetting.h"
#include "editor/EditorOverrideSetting.h"
#include "engine/actions/Actions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Layout.h"
#include "ui/buttons/SpriteButtonRedPoint.h"
#include "ui/media/GhostSpine.h"
#include "ui/media/SpineNode.h"
#include "ui/particles/ParticleNode.h"
#include "ui/scroll/ScrollContainer.h"
#include "ui/text/NumberAtlas.h"
#include "ui/text/VeltoEditBox.h"
#include "ui/text/VeltoEditBoxSuit.h"
#include "ui/text/VeltoLabel.h"

namespace {

using View = VeltoValueMap;

constexpr Vec2 kMaxMoveInScroll{8, 8};
constexpr float kSmoothScalingSeconds = 0.08f;
constexpr std::array kBlends{Blend::kDisabled, Blend::kPremultiplied, Blend::kStraightAlpha, Blend::kAdditive};

/// The key's value, or nothing when the map lacks the key.
std::optional<View> present(const View& map, const char* key) {
    const View value = map[key];
    return value.hasError() ? std::nullopt : std::optional(value);
}

Color4B colorOf(const View& value) {
    return DataCoder::fastConvertStringToColor4B(value.asString().c_str());
}

/// An enumerator by its stored number; a number beyond `last` gives the first.
template <class Enum>
Enum enumOf(const View& value, Enum last) {
    const int number = value.asInt();
    return static_cast<Enum>(number >= 0 && number <= static_cast<int>(last) ? number : 0);
}

std::string textOf(const View& ex) {
    const std::string id = ex["ETI"].asString();
    return id.empty() ? ex["ET"].asString() : DataCoder::getStringByTextID(id);
}

TextHAlignment horizontalAlignmentOf(const View& ex) {
    const std::string letter = ex["ETH"].asString();
    if (letter.starts_with('C')) return TextHAlignment::Center;
    return letter.starts_with('R') ? TextHAlignment::Right : TextHAlignment::Left;
}

TextVAlignment verticalAlignmentOf(const View& ex) {
    const std::string letter = ex["ETV"].asString();
    if (letter.starts_with('C')) return TextVAlignment::Center;
    return letter.starts_with('B') ? TextVAlignment::Bottom : TextVAlignment::Top;
}

VeltoLabelSetting restyled(VeltoLabelSetting setting, const View& ex, const View& user) {
    setting.fontName = ex["EFP"].asString();
    setting.fontSize = ex["EFS"].asInt();
    setting.textColor = colorOf(ex["ETC"]);
    setting.hAlignment = horizontalAlignmentOf(ex);
    setting.vAlignment = verticalAlignmentOf(ex);
    if (auto x = present(user, "F_TShwX")) setting.shadowOffset.width = x->asFloat();
    if (auto y = present(user, "F_TShwY")) setting.shadowOffset.height = y->asFloat();
    if (auto color = present(user, "C4_ShwC")) setting.shadowColor = colorOf(*color);
    if (auto size = present(user, "U_LineS")) setting.outlineSize = size->asInt();
    if (auto color = present(user, "C4_LineC")) setting.outlineColor = colorOf(*color);
    return setting;
}

/// Null when the texture is not loaded.
SpriteFrame* frameCovering(const std::string& textureFile) {
    Texture2D* texture = TextureCache::getInstance()->getTextureForKey(textureFile);
    return texture ? SpriteFrame::createWithTexture(texture) : nullptr;
}

/// Hands `set` the frame's name, or else a frame that covers the texture. Without a texture there is no picture.
template <class Set>
void setStatePicture(const View& textureFile, const View& frameName, Set set) {
    if (textureFile.asString().empty()) return;
    if (!frameName.asString().empty()) {
        set(frameName.asString());
    } else if (SpriteFrame* frame = frameCovering(textureFile.asString())) {
        set(frame);
    }
}

void setButtonPictures(SpriteButton* button, const View& ex, const View& record) {
    EditorNodeSetting::setByResSetting(
        record, [&](const std::string& frame) { button->setNormalSpriteFrame(frame); },
        [&](const std::string& file) {
            if (SpriteFrame* frame = frameCovering(file)) button->setNormalSpriteFrame(frame);
        },
        nullptr);
    if (EditorNodeSetting::isAutoLoadResEnabled()) EditorOverrideSetting::_loadResFromExtendKeyMap(ex);
    setStatePicture(ex["EIT1"], ex["EIF1"], [&](const auto& frame) { button->setPressSpriteFrame(frame); });
    setStatePicture(ex["EIT2"], ex["EIF2"], [&](const auto& frame) { button->setDisabledSpriteFrame(frame); });
}

void setButtonFeel(SpriteButton* button, const View& user) {
    if (user["B_SCOR"].asBool()) button->putIntoScrollContainer(kMaxMoveInScroll);
    if (user["B_LTLY"].asBool()) button->setToLightlyButton(true);
    if (auto diff = present(user, "F_PSca")) button->setScaleDiff(diff->asFloat());

    const auto smooth = present(user, "B_SMSC");
    if (smooth ? smooth->asBool() : SpriteButton::isDefaultSmoothScalingEnabled()) {
        button->enableSmoothScaling(kSmoothScalingSeconds, -1, -1);
    } else if (smooth) {
        button->disableSmoothScaling();
    }
}

/// Calls a reader if the node is of the class it is for: a caller may apply any record to any node.
template <class T>
void applyTo(Node* node, void (*reader)(T*, const View&, const View&, const View&), const View& record) {
    if (T* typed = dynamic_cast<T*>(node)) reader(typed, record["EX"], record["User"], record);
}

}  // namespace

void EditorOverrideSetting::methodForSetNodeAdvance(const View& record, Node* node, const char* typeName) {
    node->setCascadeOpacityEnabled(record["User"]["B_CCAP"].asBool());
    // clang-format off
    switch (getEditorRealTypeID(typeName ? typeName : record["Type"].asString())) {
        case TypeID::Sprite: return applyTo(node, setSpriteByKeyMaps, record);
        case TypeID::SpriteButton:
        case TypeID::StretchButton: return applyTo(node, setSpriteButtonByKeyMaps, record);
        case TypeID::SpriteButtonRedPoint:
        case TypeID::StretchButtonRedPoint: return applyTo(node, setSpriteButtonRedPointByKeyMaps, record);
        case TypeID::NumberAtlas: return applyTo(node, setNumberAtlasByKeyMaps, record);
        case TypeID::EditBox: return applyTo(node, setEditBoxByKeyMaps, record);
        case TypeID::VeltoEditBoxSuit: return applyTo(node, setVeltoEditBoxSuitByKeyMaps, record);
        case TypeID::ClippingNode: return applyTo(node, setClippingNodeByKeyMaps, record);
        case TypeID::VeltoLabel: return applyTo(node, setVeltoLabelByKeyMaps, record);
        case TypeID::ScrollContainer: return applyTo(node, setScrollContainerByKeyMaps, record);
        case TypeID::Layout: return applyTo(node, setLayoutByKeyMaps, record);
        case TypeID::SpineNode: return applyTo(node, setSpineNodeByKeyMaps, record);
        case TypeID::GhostSpine: return applyTo(node, setGhostSpineByKeyMaps, record);
        case TypeID::ParticleNode: return applyTo(node, setParticleNodeByKeyMaps, record);
        default: return;
    }
    // clang-format on
}

void EditorOverrideSetting::setVeltoLabelByKeyMaps(VeltoLabel* label, const View& ex, const View& user,
                                                   const View& record) {
    label->setString(textOf(ex));
    label->setWithSetting(restyled(*label->getLabelSetting(), ex, user));

    if (auto wrap = present(user, "B_WRAP")) label->enableWrap(wrap->asBool());
    if (auto anywhere = present(user, "B_NOSL")) label->setLineBreakWithoutSpace(anywhere->asBool());
    if (auto width = present(user, "F_TMaxW")) label->setMaxLineWidth(width->asFloat());
    if (auto gap = present(user, "F_TMarX")) label->setAdditionalKerning(gap->asFloat());
    if (auto gap = present(user, "F_TMarY")) label->setLineSpacing(gap->asFloat());
    if (auto width = present(user, "F_TFixW")) label->setFixedWidth(width->asFloat());

    if (!record.hasError()) {
        if (user["B_TUSW"].asBool()) label->setDimensions(record["SW"].asFloat(), label->getDimensions().height);
        if (user["B_TUSH"].asBool()) label->setDimensions(label->getDimensions().width, record["SH"].asFloat());
    }

    const auto x = present(user, "F_TNorX");
    const auto y = present(user, "F_TNorY");
    const Vec2 before = label->getNormalizedPosition();
    if (x || y) label->setNormalizedPosition({x ? x->asFloat() : before.x, y ? y->asFloat() : before.y});
}

void EditorOverrideSetting::setSpriteByKeyMaps(Sprite* sprite, const View&, const View& user, const View& record) {
    Animation* animation = EditorNodeSetting::loadAnimFromDataMap(record);
    if (animation && !user["B_OLCA"].asBool()) {
        const auto tag = present(user, "I_AnimT");
        sprite->runAction(RepeatForever::create(Animate::create(animation)), tag ? tag->asInt() : Action::kNoTag);
    }
    if (auto blend = present(user, "U_Ble"); blend && static_cast<size_t>(blend->asInt()) < kBlends.size()) {
        sprite->setBlendFunc(kBlends[blend->asInt()]);
    }
    if (auto smooth = present(user, "B_AAT"); smooth && sprite->getTexture()) {
        if (smooth->asBool()) {
            sprite->getTexture()->setAntiAliasTexParameters();
        } else {
            sprite->getTexture()->setAliasTexParameters();
        }
    }
}

void EditorOverrideSetting::_loadResFromExtendKeyMap(const View& ex) {
    for (const auto& [textureKey, sheetKey] : {std::pair("EIT1", "EIP1"), std::pair("EIT2", "EIP2")}) {
        const std::string texture = ex[textureKey].asString();
        const std::string sheet = ex[sheetKey].asString();
        if (texture.empty()) continue;
        if (sheet.empty()) {
            TextureCache::getInstance()->addImage(texture);
        } else {
            GameUtils::addImageToTextureCache(sheet, texture);
        }
    }
}

void EditorOverrideSetting::setSpriteButtonByKeyMaps(SpriteButton* button, const View& ex, const View& user,
                                                     const View& record) {
    setButtonPictures(button, ex, record);
    if (!ex["ET"].asString().empty() || !ex["ETI"].asString().empty()) {
        VeltoLabel* title = button->getTitleLabel();
        // The title sits in the middle; the default stays as the half that a record with one of the two keys keeps.
        title->setNormalizedPosition(SpriteButton::getTitleDefaultNormalizedPosition());
        title->setPosition(button->getContentSize().at({0.5f, 0.5f}));
        setVeltoLabelByKeyMaps(title, ex, user, record);
    }
    setButtonFeel(button, user);
    setSpriteByKeyMaps(button, ex, user, record);
}

void EditorOverrideSetting::setSpriteButtonRedPointByKeyMaps(SpriteButtonRedPoint* button, const View& ex,
                                                             const View& user, const View& record) {
    setSpriteButtonByKeyMaps(button, ex, user, record);
    // The record's children are added only after this.
    button->scheduleOnce(
        [button](float) {
            if (Node* dot = button->getChildByName("red_point")) button->setRedPoint(dot);
        },
        0, "DelayCheckRed");
}

void EditorOverrideSetting::setNumberAtlasByKeyMaps(NumberAtlas* atlas, const View& ex, const View& user, const View&) {
    if (const std::string color = ex["ETC"].asString(); !color.empty()) {
        atlas->setTextColor(DataCoder::fastConvertStringToColor3B(color.c_str()));
    }
    if (const std::string text = ex["ET"].asString(); !text.empty()) atlas->setString(text);
    if (auto margin = present(user, "F_TMarg")) atlas->setMargin(margin->asFloat());
    if (auto width = present(user, "F_TMaxW")) atlas->setFixedWidth(width->asFloat());
}

void EditorOverrideSetting::setScrollContainerByKeyMaps(ScrollContainer* scroll, const View&, const View& user,
                                                        const View&) {
    if (auto axes = present(user, "U_DIR")) scroll->setDirection(enumOf(*axes, ScrollContainer::Direction::Both));
    if (auto bounce = present(user, "B_BOUN"); bounce && !bounce->asBool()) {
        ScrollContainerMoveConfig& config = scroll->getInnerContainerMoveConfig();
        config.overscrollX = 0;
        config.overscrollY = 0;
        config.limitInertiaToOverscroll = true;
    }
    if (auto inertia = present(user, "B_INER")) scroll->setMoveInertiaEnable(inertia->asBool());
    if (auto columns = present(user, "U_SMX")) scroll->getInnerContainer()->setMaxCellsCountInX(columns->asInt());
}

void EditorOverrideSetting::setEditBoxByKeyMaps(EditBox* box, const View& ex, const View& user, const View&) {
    if (const std::string text = textOf(ex); !text.empty()) box->setString(text);
    box->setFontSize(ex["EFS"].asInt());
    box->setTextColor(colorOf(ex["ETC"]));
    box->setMaxLength(user["U_TMaxW"].asInt());
    box->setMaxLengthEnabled(box->getMaxLength() > 0);
    if (auto text = present(user, "S_PhT")) box->setPlaceHolder(text->asString());
    if (auto color = present(user, "C4_PhC")) box->setPlaceHolderColor(colorOf(*color));
    if (auto mode = present(user, "U_IputM")) box->setInputMode(static_cast<EditBox::InputMode>(mode->asInt()));
    if (auto flag = present(user, "U_IputF")) box->setInputFlag(static_cast<EditBox::InputFlag>(flag->asInt()));
}

void EditorOverrideSetting::setVeltoEditBoxSuitByKeyMaps(VeltoEditBoxSuit* suit, const View& ex, const View& user,
                                                         const View&) {
    suit->setString(textOf(ex));
    suit->setFontName(ex["EFP"].asString());
    suit->setFontSize(ex["EFS"].asInt());
    suit->setTextColor(colorOf(ex["ETC"]));
    suit->setTextHorizontalAlignment(horizontalAlignmentOf(ex));
    suit->setTextVerticalAlignment(verticalAlignmentOf(ex));

    VeltoEditBox* box = suit->getEditBox();
    if (auto length = present(user, "U_TMaxW")) {
        box->setMaxLength(length->asInt());
        box->setMaxLengthEnabled(length->asInt() != 0);
    }
    if (auto text = present(user, "S_PhT")) box->setPlaceHolder(text->asString());
    if (auto color = present(user, "C4_PhC")) box->setPlaceHolderColor(colorOf(*color));
    if (auto mode = present(user, "U_IputM")) box->setInputMode(static_cast<VeltoEditBox::InputMode>(mode->asInt()));

    Size margin = suit->getSideMargin();
    if (auto width = present(user, "F_SMrgX")) margin.width = width->asFloat();
    if (auto height = present(user, "F_SMrgY")) margin.height = height->asFloat();
    suit->setSideMargin(margin);
}

void EditorOverrideSetting::setLayoutByKeyMaps(Layout* layout, const View&, const View& user, const View&) {
    if (auto color = present(user, "C4_BgC")) layout->setSolidBackGround(colorOf(*color));
    if (user["B_DCLP"].asBool()) layout->setClippingType(Layout::ClippingType::Scissor);
    if (user["B_CLIP"].asBool()) layout->setClippingEnabled(true);
    if (user["B_TOCH"].asBool()) layout->setTouchEnabled(true);
}

void EditorOverrideSetting::setClippingNodeByKeyMaps(ClippingNode* clip, const View&, const View& user,
                                                     const View& record) {
    clip->setAlphaThreshold(user["F_ALTD"].asFloat());
    clip->setInverted(user["B_INVT"].asBool());
    if (user["B_SC9"].asBool() && !record.hasError() && clip->getStencil()) {
        clip->getStencil()->setContentSize(clip->getContentSize());
    }
}

void EditorOverrideSetting::setParticleNodeByKeyMaps(ParticleNode* particles, const View&, const View& user,
                                                     const View&) {
    particles->setPositionType(enumOf(user["U_PTYP"], ParticleNode::PositionType::Grouped));
    particles->setAutoRemoveOnFinish(user["B_AREM"].asBool());
}

void EditorOverrideSetting::setSpineNodeByKeyMaps(SpineNode* skeleton, const View& ex, const View&, const View&) {
    std::map<int, View> inOrder;
    ex["S"]["L"].forEach([&](const std::string& key, const View& entry) {
        inOrder.emplace(DataCoder::fastConvertStringToInt(key.c_str()), entry);
    });
    for (const auto& [order, entry] : inOrder) {
        if (entry["A"].asBool()) {
            skeleton->addAnimation(entry["T"].asInt(), entry["N"].asString(), entry["R"].asBool(),
                                   entry["D"].asFloat());
        } else {
            skeleton->setAnimation(entry["T"].asInt(), entry["N"].asString(), entry["R"].asBool());
        }
    }
}

void EditorOverrideSetting::setGhostSpineByKeyMaps(GhostSpine* ghost, const View& ex, const View& user,
                                                   const View& record) {
    if (const std::string name = ex["S"]["P"].asString(); !name.empty()) {
        ghost->loadSpine(name, ghost->getContentSize(), ghost->getAnchorPoint());
        if (SpineNode* skeleton = ghost->getSpineNode()) setSpineNodeByKeyMaps(skeleton, ex, user, record);
    }
    if (user["B_GHO"].asBool()) ghost->setGhostEnabled(true);
}
