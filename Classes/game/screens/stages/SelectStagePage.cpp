/*
 * Turns one editor template into a map page with stage buttons, path dots, a flag and drifting
 * clouds. The template is read once into a setting, the nodes are built once from it, and
 * setPageIndex() then renumbers them for each place the page serves. Button states, dots and flag
 * all follow from the highest won stage and are redrawn on renumbering and when a MAXSTG change
 * event arrives. The clouds run on their own schedule, started by restartClouds().
 */
#include "game/screens/stages/SelectStagePage.h"

#include <fmt/core.h>

#include <cmath>

#include "core/GameUtils.h"
#include "editor/EditorJsonMapGroup.h"
#include "editor/EditorNodeMatcher.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Texture2D.h"
#include "game/common/Sprites.h"
#include "game/common/Windows.h"
#include "game/model/UserInfo.h"
#include "game/screens/stages/SelectStageButton.h"
#include "ui/buttons/SpriteButton.h"

namespace {

// Clouds enter this far beyond the right edge and head for a point equally far beyond the left
// one.
constexpr float kCloudMargin = 142;
constexpr float kCloudFadeSeconds = 0.7f;
constexpr float kSecondsBetweenClouds = 6;

EditorJsonMapGroup* layouts() {
    return UserInfo::getInstance()->getJsonMapGroup();
}

/// Well clear of the previous cloud, on whichever page that was.
float drawCloudHeight(float areaHeight) {
    static float previous = 0;
    float y = 0;
    // Ends only if the area leaves room outside the rejected band. That band is at most 200 high,
    // against the 902 that the clouds' node has. After a cloud at 300, heights between 200 and 400
    // are drawn again.
    do {
        y = Random::between(0.f, areaHeight);
    } while (std::abs(y - previous) < 100);
    return previous = y;
}

}  // namespace

SelectStagePageSetting SelectStagePageSetting::load(int templateNumber) {
    SelectStagePageSetting setting;
    setting.layout = layouts()->getNodeDataMap(fmt::format("a_s_page{}", templateNumber));
    setting.templateNumber = templateNumber;
    const VeltoValueMap objects = layouts()->getNodeDataMapFromDataMap(setting.layout, "a_s_page_obj_h");
    for (int number = 1; number <= kStagesPerPage; ++number) {
        const VeltoValueMap place = layouts()->getNodeDataMapFromDataMap(objects, fmt::format("a_s_page_l{}", number));
        // The first missing place ends the list, so a template may hold fewer than eight stages,
        // but its places must be numbered without gaps.
        if (place.hasError()) break;
        setting.stagePositions.emplace_back(place["X"].asFloat(), place["Y"].asFloat());
    }
    // No path leads to the very first stage, so the first template starts at dot 1. With seven
    // stages it has dots 1 to 6, while a page of eight has dots 0 to 7, dot 0 coming from the page
    // before.
    setting.firstDot = templateNumber == kFirstTemplate ? 1 : 0;
    setting.lastDot = static_cast<int>(setting.stagePositions.size()) - 1;
    return setting;
}

SelectStagePage* SelectStagePage::create(const SelectStagePageSetting& setting) {
    auto* page = createRef<SelectStagePage>();
    return page && page->initWithSetting(setting) ? page : nullptr;
}

bool SelectStagePage::initWithSetting(const SelectStagePageSetting& pageSetting) {
    setting = pageSetting;
    layouts()->loadNode(this, setting.layout);
    setSpriteFrame(layouts()->getNodeDataMapFrameName(setting.layout));
    const EditorNodeMatcher layout(this);
    if (!layout.match("a_s_page_obj_h", objectsLayer) || !layout.match("a_s_page_ui_h", labelsLayer)) return false;
    // With the same origin for all three, a position in one layer means the same point in the
    // other. The label boxes and the flag depend on this.
    for (Node* node : std::initializer_list<Node*>{this, objectsLayer, labelsLayer}) {
        node->setAnchorPoint({0, 0});
        node->setPosition(0, 0);
    }
    // Smoothing would show a seam between two pages.
    if (getTexture()) getTexture()->setAliasTexParameters();

    clouds = Node::create();
    clouds->setContentSize({kSize.width, kSize.height - 234});
    // The high order keeps the clouds above the label boxes and the flag, which share this layer.
    labelsLayer->addChild(clouds, 30);
    if (!_addStageButtons()) return false;
    for (int dot = setting.firstDot; dot <= setting.lastDot; ++dot) {
        if (!layout.match(fmt::format("a_s_page_f{}", dot), dots.emplace_back())) return false;
    }
    GameUtils::bindCustomListener(this, UserInfo::kChangeEvent, [this](EventCustom* event) {
        if (static_cast<Node*>(event->getUserData())->getName() == "MAXSTG") refreshByMaxStage();
    });
    flag = addLayout(labelsLayer, "a_s_page_flag");
    flag->setLocalZOrder(1);
    flag->setVisible(false);
    return true;
}

bool SelectStagePage::_addStageButtons() {
    for (const Vec2 position : setting.stagePositions) {
        auto* button = createRef<SelectStageButton>();
        if (!button) return false;
        button->setPosition(position);
        objectsLayer->addChild(button);
        buttons.push_back(button);

        Sprite* box = button->getLabelBox();
        box->removeFromParent();
        // The box was placed relative to its button. Adding the button's position keeps it on the
        // same spot: (0, -40) on a button at (300, 500) becomes (300, 460). The button's own
        // reference keeps the box alive while it has no parent.
        box->setPosition(box->getPosition() + position);
        labelsLayer->addChild(box);
    }
    if (buttons.empty()) return false;
    if (setting.templateNumber == SelectStagePageSetting::kLastTemplate) buttons.back()->changeToGolden();
    return true;
}

int SelectStagePage::getStartStageForStageButton() const {
    // There is no stage 0, so page 0 begins at 1. Page 1 begins at 8 and page 3 at 24, which
    // agrees with SelectStageButton::getPageIndex().
    return pageIndex == 0 ? 1 : pageIndex * kStagesPerPage;
}

void SelectStagePage::setPageIndex(int index) {
    pageIndex = index;
    int stage = getStartStageForStageButton();
    // Numbers come before the refresh, since a button's state is worked out from its number.
    for (SelectStageButton* button : buttons) button->setStage(stage++);
    refreshByMaxStage();
}

void SelectStagePage::refreshByMaxStage() {
    const int maxStage = UserInfo::getInstance()->getMaxStage();
    // The page may have shown the current stage in its previous place, so the flag is hidden until
    // a button claims it.
    flag->setVisible(false);
    for (SelectStageButton* button : buttons) {
        button->refreshByMaxStage(maxStage);
        if (button->getState() == SelectStageButton::State::Current) _plantFlag(button);
    }
    // The stage that the first dot leads to. On page 0 this is 1 + 1 = 2; with stage 3 as the
    // highest won, the dots to 2, 3 and 4 get the first picture and those from 5 on the second.
    int leadsTo = getStartStageForStageButton() + setting.firstDot;
    for (Sprite* dot : dots)
        dot->setSpriteFrame(leadsTo++ <= maxStage + 1 ? "game_guanqia_lj_2.png" : "game_guanqia_lj_1.png");
}

void SelectStagePage::_plantFlag(const SelectStageButton* current) {
    flag->setVisible(true);
    flag->setPosition(current->getPosition() + Vec2(0, 80));
    if (flag->getChildren().empty()) return;
    Node* marker = flag->getChildren().front();
    // Every refresh comes through here. Without the stop and the reset, bobbing actions would pile
    // up and the marker would start from wherever the last one left it.
    marker->stopAllActions();
    marker->setPosition(0, 0);
    marker->runAction(
        RepeatForever::create(Sequence::create(MoveBy::create(0.3f, {0, 20}), MoveBy::create(0.3f, {0, -20}))));
}

void SelectStagePage::setButtonsTouchEnabled() {
    for (SelectStageButton* button : buttons) button->getButton()->setTouchEnable(true);
}

void SelectStagePage::restartClouds() {
    clouds->removeAllChildren();
    // One cloud is put inside the page at once, so the sky isn't empty until the schedule brings
    // the next.
    _addCloud(true);
    clouds->unschedule("AddCloud");
    clouds->schedule([this](float) { _addCloud(false); }, kSecondsBetweenClouds, "AddCloud");
}

void SelectStagePage::_addCloud(bool insidePage) {
    const Size area = clouds->getContentSize();
    const float beyondRight = area.width + kCloudMargin;
    // Inside means 358 to 582 on a page 640 wide; other clouds start at 782.
    const float x = insidePage ? Random::between(358.f, beyondRight - 200) : beyondRight;
    const float y = drawCloudHeight(area.height);
    // The order is the negated start position, so a cloud that began further left is drawn over
    // one that began further right.
    Sprite* cloud =
        addSprite(clouds, fmt::format("game_guanqia_yun_{}.png", Random::between(1, 8)), {x, y}, -static_cast<int>(x));
    cloud->setAnchorPoint(Anchor::kBottom);
    cloud->setOpacity(insidePage ? 255 : 0);

    const float crossing = Random::between(12.f, 24.f);
    // Leaves time for both fades within the crossing. A crossing of 12 seconds gives 10.6, so the
    // cloud stays between about 3.5 and 10.6 seconds and has faded out by the time the move ends.
    const float longestStay = crossing - 2 * kCloudFadeSeconds;
    cloud->runAction(Sequence::create(FadeTo::create(kCloudFadeSeconds, 255),
                                      DelayTime::create(Random::between(longestStay / 3, longestStay)),
                                      FadeOut::create(kCloudFadeSeconds), RemoveSelf::create()));
    // Runs beside the fading. Either sequence can remove the cloud, and the move does so at the
    // latest.
    cloud->runAction(Sequence::create(MoveTo::create(crossing, {-kCloudMargin, y}), RemoveSelf::create()));
}
