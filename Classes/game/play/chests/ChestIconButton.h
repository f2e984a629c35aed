#pragma once

#include "game/play/chests/ChestType.h"
#include "ui/buttons/SpriteButton.h"

struct ChestStaticInfo;

/// The medal of a chest's reward, in the chest window and in the item bar. It starts disabled.
class ChestIconButton : public SpriteButton {
public:
    static ChestIconButton* create() { return createRef<ChestIconButton>(); }
    using SpriteButton::init;
    bool init() override;

    void setWithChestInfo(const ChestStaticInfo* info);
    const ChestStaticInfo* getChestInfo() const { return chestInfo; }
    ChestType getChestType() const;

private:
    const ChestStaticInfo* chestInfo = nullptr;
    Sprite* iconSprite = nullptr;
};
