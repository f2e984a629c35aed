/*
 * Opens a prompt over another window when gold runs short, and holds the UserInfo method that
 * gives gold for a video. showOver records the place before the prompt opens. The prompt's button
 * later passes an empty place, so freeGold falls back on the name kept in UserInfo.
 */
#include "game/screens/gold/GoldPromptWindowUI.h"

#include "editor/EditorNodeMatcher.h"
#include "engine/base/Random.h"
#include "game/common/Windows.h"
#include "game/model/UserInfo.h"
#include "game/play/windows/WaitingNode.h"
#include "game/screens/gold/GoldGiftUI.h"
#include "ui/buttons/SpriteButton.h"

namespace {

int drawFreeGold() {
    // Draws 0 to 4 give 150, 5 and 6 give 200, 7 gives 300, and the rest give 100.
    const int draw = Random::between(0, 19);
    if (draw < 5) return 150;
    if (draw < 7) return 200;
    return draw == 7 ? 300 : 100;
}

}  // namespace

// Here, and not with the rest of the player's data, as it opens windows.
void UserInfo::freeGold(Node* node, const std::string& place) {
    const std::string& named = place.empty() ? freeGoldPlace : place;
    const auto reward = [this, node] {
        countWatchedVideo();
        // Drawn once and kept, so that the gold credited and the gold shown agree.
        const int gold = drawFreeGold();
        gainGolds(gold);
        GoldGiftUI::showGoldGift(node, gold);
    };
    WaitingNode::playVideo(node, "Free Gold", reward, named.empty() ? "Home" : named);
}

GoldPromptWindowUI* GoldPromptWindowUI::create() {
    return createRef<GoldPromptWindowUI>();
}

void GoldPromptWindowUI::showOver(Node* opener, KeyTargetsPackage& openerKeys, const std::string& place) {
    // Without a place, the name recorded earlier stays in force.
    if (!place.empty()) UserInfo::getInstance()->recordLastPlaceForFreeGold(place);
    showChildWindow(opener, openerKeys, create());
}

void GoldPromptWindowUI::_addUIItems() {
    const EditorNodeMatcher layout(addLayout(uiHolder, "l_GoldPromptUI"));
    layout.match("l_ConfirmBtn", closeButton);
    closeButton->setCallback([this] { hideDown(); });
    layout.find<SpriteButton>("l_FreeBtn")->setCallback([this] { _onFreeGold(); });
}

void GoldPromptWindowUI::_onFreeGold() {
    // A closing prompt would take the video's reward with it.
    if (windowState == WindowState::Shown) UserInfo::getInstance()->freeGold(this, "");
}
