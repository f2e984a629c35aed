/*
 * Draws the rows of the task list and the progress bar, and pays out what their buttons claim. In
 * both classes refreshTask compares a task's condition with the player's record and sets the
 * button, whose enabled state then stands for "can be claimed". A click goes through claim, which
 * marks the task finished before it gives the gold. A row reports its claim to its owner, because
 * the bar depends on the share of claimed tasks, while the bar refreshes itself.
 */
#include "game/screens/daily/DailyTaskViews.h"

#include <algorithm>

#include "game/common/Buttons.h"
#include "game/common/Sprites.h"
#include "game/model/UserInfo.h"
#include "game/screens/gold/GoldGiftUI.h"
#include "services/EventTracker.h"
#include "ui/bars/SpriteLoading.h"
#include "ui/scroll/ScrollContainer.h"
#include "ui/text/VeltoLabel.h"

namespace {

constexpr Vec2 kMiddleLeft{0, 0.5f};
constexpr Vec2 kMiddleRight{1, 0.5f};

UserInfo* user() {
    return UserInfo::getInstance();
}

SpriteButton* addClaimButton(Node* parent, const char* frame, const char* disabledFrame, Vec2 position,
                             std::function<void()> onClick) {
    SpriteButton* button = addButton(parent, frame, position, std::move(onClick));
    button->setDisabledSpriteFrame(disabledFrame);
    button->setBright(false);
    // Nothing can be claimed until the first refresh has judged the task.
    button->setEnabled(false);
    button->setTitleTTFFontSize(18);
    button->getTitleLabel()->enableShadow(kTextShadowColor, Size(0, -2));
    button->getTitleLabel()->setFixedWidth(90);
    return button;
}

void showClaimState(SpriteButton* button, bool claimed, bool claimable) {
    // A task still to be done has the same title as a claimable one and differs only in its
    // disabled button.
    button->setTitleStringWithTextID(claimed ? "task_3" : "task_2");
    button->setEnabled(claimable);
}

void claim(const DailyTaskStaticInfo& task, Node* giftParent) {
    user()->finishTask(task.id);
    EventTracker::getInstance()->trackEvent("DailyTask", task.id);
    user()->gainGolds(task.gold);
    GoldGiftUI::showGoldGift(giftParent, task.gold);
}

}  // namespace

// A row

DailyTaskCell* DailyTaskCell::create(const DailyTaskStaticInfo* task) {
    return createRef<DailyTaskCell>(task);
}

bool DailyTaskCell::init(const DailyTaskStaticInfo* shownTask) {
    if (!ScrollContainerCell::init()) return false;
    // Only the pointer is kept, so the task must outlive the row.
    task = shownTask;
    setContentSize(addSpriteAtFraction(this, "task_option_bg.png")->getContentSize());
    setMargin({.top = -5, .bottom = -5});

    addSprite(this, "task_gold.png", {74, 70});
    // Each character picks a picture: 50 gold becomes "m50" and uses task_number_m.png,
    // task_number_5.png and task_number_0.png.
    addNumber(this, "m" + std::to_string(task->gold), "task_number_%c.png", {74, 46});
    _addDescription();
    button = addClaimButton(this, "task_icon_4.png", "task_icon_3.png", {408, 76}, [this] { _onGetGift(); });
    // The text is a placeholder until refreshTask writes the real numbers.
    progressLabel = addLabel(this, "50/50", {408, 32}, {.font = kLightFont, .size = 15, .color = {172, 115, 65, 255}});
    return true;
}

void DailyTaskCell::_addDescription() {
    const bool rightToLeft = Label::isArabic();
    addSprite(this, task->res, {rightToLeft ? 288.f : 206.f, 88});
    // Both layouts give the text the same 200 units, from x 146 to 346. It is anchored at the left
    // end, or at the right end for Arabic.
    addLabel(this, task->name, {rightToLeft ? 346.f : 146.f, 40},
             {.font = kLightFont,
              .size = 18,
              .color = {164, 105, 54, 255},
              .anchor = rightToLeft ? kMiddleRight : kMiddleLeft,
              .fitWidth = 200});
}

bool DailyTaskCell::refreshTask(const TaskCondition* record) {
    const int counter = task->condition.getActive();
    const int target = task->condition.getNumberFromOffset(counter);
    // Capped at the target, so a count of 7 for a target of 5 reads "5/5".
    progressLabel->setStringWithFormat("%d/%d", std::min(record->getNumberFromOffset(counter), target), target);

    const bool claimed = user()->isTaskFinished(task->id);
    // A claimed task may still meet its condition, so it has to be ruled out here or it could be
    // claimed again.
    showClaimState(button, claimed, !claimed && task->condition.checkCondition(*record));
    return isTaskGiftCanGet();
}

bool DailyTaskCell::isTaskGiftCanGet() const {
    return button->isEnabled();
}

void DailyTaskCell::_onGetGift() {
    // The button is disabled before the payout, so a second tap finds nothing to claim.
    showClaimState(button, true, false);
    claim(*task, getScrollContainer());
    if (onClaimed) onClaimed();
}

// The bar

DailyTaskProgress* DailyTaskProgress::create() {
    return createRef<DailyTaskProgress>();
}

bool DailyTaskProgress::init() {
    if (!initWithSpriteFrameName("task_bg_2.png")) return false;
    bar = SpriteLoading::create("task_bar.png", "");
    bar->setAnchorPoint(kMiddleLeft);
    bar->setPosition({2, 22.3f});
    addChild(bar);
    // The stars are added after the bar, so that they are drawn over it.
    _loadTask();
    _addHeading();
    button = addClaimButton(this, "task_icon_2.png", "task_icon_1.png", {403, 23}, [this] { _onGetGift(); });
    return true;
}

void DailyTaskProgress::_addHeading() {
    const bool rightToLeft = Label::isArabic();
    const Vec2 anchor = rightToLeft ? kMiddleRight : kMiddleLeft;
    Sprite* heading = addSprite(this, "task_bg_3.png", {rightToLeft ? 341.f : 0.f, 60});
    heading->setAnchorPoint(anchor);
    const Rect box = heading->getBoundingBox();
    percentLabel = addLabel(this, "100/100", {rightToLeft ? box.getMinX() - 10 : box.getMaxX() + 10, 59},
                            {.font = kLightFont, .size = 18, .color = {24, 145, 146, 255}, .anchor = anchor});
}

void DailyTaskProgress::_loadTask() {
    std::vector<Sprite*> stars;
    for (const float x : {77.3f, 161.1f, 243.3f, 322.4f})
        stars.push_back(addSprite(this, "task_stars_2.png", {x, 22.8f}));
    for (const auto& [id, task] : user()->getDailyTaskStaticInfos()) {
        // Tasks take the stars from the left in the order of the container. Further tasks are
        // dropped once the stars run out, and a star left over keeps its first picture.
        if (task.type == DailyTaskStaticInfo::Type::ProgressStep && steps.size() < stars.size()) {
            steps.push_back({&task, stars[steps.size()]});
        }
    }
}

bool DailyTaskProgress::refreshTask(const TaskCondition* record) {
    // The percentage is read from the record, so the caller has to write it there before this
    // call.
    const int percent = (*record)[TaskCounter::TasksClaimedPercent];
    bar->setPercentage(static_cast<float>(percent), 100);
    percentLabel->setStringWithFormat("%d/100", percent);

    for (auto& [task, star, state] : steps) {
        // Tested before the condition, which a claimed step usually still meets.
        if (user()->isTaskFinished(task->id)) {
            state = StepState::Claimed;
            star->setSpriteFrame("task_stars_2.png");
        } else if (task->condition.checkCondition(*record)) {
            state = StepState::Claimable;
            star->setSpriteFrame("task_stars_3.png");
        } else {
            state = StepState::Pending;
            star->setSpriteFrame("task_stars_1.png");
        }
    }
    const auto count = [this](StepState state) { return std::ranges::count(steps, state, &Step::state); };
    // The title changes to claimed only when no step is left. Two claimed, one claimable and one
    // pending step keep the claim title and an enabled button.
    showClaimState(button, count(StepState::Claimed) == std::ssize(steps), count(StepState::Claimable) > 0);
    return button->isEnabled();
}

void DailyTaskProgress::_onGetGift() {
    // One click claims only the leftmost open step. If two are open, the refresh below leaves the
    // button enabled for a second click.
    const auto step = std::ranges::find(steps, StepState::Claimable, &Step::state);
    if (step == steps.end()) return;
    claim(*step->task, getParent());
    refreshTask(&user()->getTaskRecord());
}
