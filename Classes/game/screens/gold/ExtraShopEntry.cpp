/*
 * Loads a shop button from an editor layout and leaves its icon, texts and click action to setTo,
 * which then starts the text animation. init has to succeed first, because it finds the nodes that
 * setTo writes to. dispatchCloseEvent works by a custom event, so the sender needs no pointer to
 * the entry.
 */
#include "game/screens/gold/ExtraShopEntry.h"

#include "core/GameUtils.h"
#include "editor/EditorActionSetting.h"
#include "editor/EditorJsonMapGroup.h"
#include "editor/EditorNodeMatcher.h"
#include "engine/actions/InstantActions.h"
#include "game/model/UserInfo.h"
#include "ui/text/VeltoLabel.h"

namespace {

constexpr char kCloseEvent[] = "CloseExtraShopEntry";

}  // namespace

ExtraShopEntry* ExtraShopEntry::create() {
    return createRef<ExtraShopEntry>();
}

void ExtraShopEntry::dispatchCloseEvent() {
    GameUtils::dispatchCustomEvent(kCloseEvent);
}

bool ExtraShopEntry::init() {
    if (!SpriteButton::init()) return false;
    UserInfo::getInstance()->getJsonMapGroup()->loadNode(this, "a_extra_shop");
    setLightlyButtonBrightness(1, 0.8f);
    GameUtils::bindCustomListenerForUseOnce(this, kCloseEvent,
                                            [this](EventCustom*) { runAction(RemoveSelf::create()); });
    // Actions in the layout can call this by name, to lift the entry to order 30 among its
    // siblings.
    EditorActionSetting::setEditorCallFunc(this, "upZOrder", [this] { setLocalZOrder(30); });

    const EditorNodeMatcher layout(this);
    // A failed match fails init, as setTo uses these three pointers unchecked.
    return layout.match("icon", icon) && layout.match("text_1", firstText) && layout.match("text_2", secondText);
}

void ExtraShopEntry::setTo(const std::string& iconFrame, const std::string& textId1, const std::string& textId2,
                           Callback onClick) {
    icon->setSpriteFrame(iconFrame);
    firstText->setStringWithID(textId1);
    secondText->setStringWithID(textId2);
    setCallback(std::move(onClick));
    _startChangeText();
}

void ExtraShopEntry::_startChangeText() {
    EditorActionSetting::callTrigger("startText1");
}
