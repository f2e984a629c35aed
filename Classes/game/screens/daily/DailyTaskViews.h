#pragma once

#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "ui/scroll/ScrollContainerCell.h"

class SpriteButton;
class SpriteLoading;
class TaskCondition;
class VeltoLabel;
struct DailyTaskStaticInfo;

/// One task in the list: its reward, how far the player is, and the button that claims it.
class DailyTaskCell : public ScrollContainerCell {
public:
    static DailyTaskCell* create(const DailyTaskStaticInfo* task);
    using ScrollContainerCell::init;
    bool init(const DailyTaskStaticInfo* shownTask);

    /// True when the task can be claimed.
    bool refreshTask(const TaskCondition* record);
    bool isTaskGiftCanGet() const;
    const DailyTaskStaticInfo* getStaticInfo() const { return task; }
    SpriteButton* getButton() const { return button; }
    void setOnClaimedCallback(std::function<void()> callback) { onClaimed = std::move(callback); }

private:
    void _addDescription();
    void _onGetGift();

    const DailyTaskStaticInfo* task = nullptr;
    VeltoLabel* progressLabel = nullptr;
    SpriteButton* button = nullptr;
    std::function<void()> onClaimed;
};

/// The bar that fills with the share of tasks claimed. Each of its four stars is a bonus, claimed with its button.
class DailyTaskProgress : public Sprite {
public:
    static DailyTaskProgress* create();
    bool init() override;

    /// True when a step can be claimed.
    bool refreshTask(const TaskCondition* record);

private:
    enum class StepState { Pending, Claimable, Claimed };
    struct Step {
        const DailyTaskStaticInfo* task;
        Sprite* star;
        StepState state = StepState::Pending;
    };

    void _addHeading();
    void _loadTask();
    void _onGetGift();

    std::vector<Step> steps;  // left to right; a star without a task has none
    VeltoLabel* percentLabel = nullptr;
    SpriteButton* button = nullptr;
    SpriteLoading* bar = nullptr;
};
