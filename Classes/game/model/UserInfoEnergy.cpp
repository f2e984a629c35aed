/*
 * Recovers energy with time, one point per kSecondsPerPoint seconds, until it is full. The moment
 * from which the next point counts is stored, so loadLastEnergyTime can turn the time since then
 * into points and start the countdown partway. Asking for the countdown text also stops the timer
 * once the energy is full.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/DataCoder.h"
#include "game/model/UserInfo.h"
#include "ui/time/AntiClockTimer.h"

namespace {

constexpr char kLastEnergyTimeKey[] = "LT_EN_TIME";
constexpr int kSecondsPerPoint = GlobalSetting::GS_ENERGY_RECOVER_TIME;

}  // namespace

void UserInfo::gainEnergy(int points, bool overMax) {
    const int sum = _gained(energy, points);
    // Energy already above the maximum is kept: with a maximum of 30, 29 plus 2 gives 30, but 35
    // plus 2 stays 35.
    setEnergy(overMax ? sum : std::min(sum, std::max<int>(energy, getMaxEnergy())));
}

void UserInfo::saveLastEnergyTime(int time) {
    DataCoder::getInstance()->saveValue(kLastEnergyTimeKey, time);
}

void UserInfo::loadLastEnergyTime(int now) {
    int last = 0;
    if (DataCoder::getInstance()->loadValue(kLastEnergyTimeKey, &last) != UserFileState::Present) {
        if (!isEnergyFull()) restartEnergyTime(now, true);
        return;
    }
    const int64_t elapsed = std::max<int64_t>(int64_t{now} - last, 0);
    const auto sinceLastPoint = static_cast<int>(elapsed % kSecondsPerPoint);
    if (elapsed >= kSecondsPerPoint) {
        gainEnergy(static_cast<int>(elapsed / kSecondsPerPoint), false);
        // The begun point is kept by storing an earlier time. If a point took 100 seconds, 250
        // elapsed would give 2 points and leave 50 seconds counted.
        saveLastEnergyTime(now - sinceLastPoint);
    }
    if (isEnergyFull()) return;
    energyTimer->restart();
    energyTimer->setExpendDuration(sinceLastPoint, true);
}

void UserInfo::restartEnergyTime(int now, bool force) {
    if (!force && energyTimer->getStatus() == AntiClockTimer::Status::Running) return;
    saveLastEnergyTime(now);
    energyTimer->restart();
}

void UserInfo::stopEnergyTimer() {
    energyTimer->pauseTimer();
}

std::string UserInfo::getEnergyTimerShow() {
    if (isEnergyFull()) stopEnergyTimer();
    const int seconds = isEnergyFull() ? 0 : std::max(0, static_cast<int>(energyTimer->getRestDuration()));
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void UserInfo::pushEnergyTimerToNode(Node* node) {
    // The timer has to leave its old parent before it can join another; energyTimer keeps it alive
    // in between.
    energyTimer->removeFromParent(false);
    node->addChild(energyTimer);
}
