/*
 * A button of three layers, where the back and the icon follow the chest info it was last given
 * and the front stays the same, and the info is held by pointer, so it has to outlive the button.
 */
#include "game/play/chests/ChestIconButton.h"

#include "game/common/Sprites.h"
#include "game/model/tables/ChestStaticInfo.h"

bool ChestIconButton::init() {
    if (!SpriteButton::init("ads_box_icon_back_1.png", "", "")) return false;
    setCascadeOpacityEnabled(true);
    iconSprite = addSpriteAtFraction(this, "", Anchor::kCentre, 1);
    addSpriteAtFraction(this, "ads_box_icon_front.png", Anchor::kCentre, 2);
    setToLightlyButton(true);
    setEnabled(false);
    return true;
}

void ChestIconButton::setWithChestInfo(const ChestStaticInfo* info) {
    // Null is ignored, so a medal once set cannot be cleared this way.
    if (!info || info == chestInfo) return;
    chestInfo = info;
    iconSprite->setSpriteFrame(info->res + ".png");
    setNormalSpriteFrame(info->isAngel ? "ads_box_icon_back_1.png" : "ads_box_icon_back_2.png");
}

ChestType ChestIconButton::getChestType() const {
    return chestInfo ? static_cast<ChestType>(chestInfo->type) : kChestNone;
}
