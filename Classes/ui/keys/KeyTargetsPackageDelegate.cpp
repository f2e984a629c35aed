#include "ui/keys/KeyTargetsPackageDelegate.h"

#include "ui/keys/KeyTargetsPackage.h"

float KeyTargetsPackageDelegate::LogicPosition::distancePow(const LogicPosition& other) const {
    const int dx = x - other.x;
    const int dy = y - other.y;
    return static_cast<float>(dx * dx + dy * dy);
}

KeyTargetsPackageDelegate::~KeyTargetsPackageDelegate() {
    KeyTargetsPackage::_forgetEverywhere(this);
}

void KeyTargetsPackageDelegate::setSelectedStatus(bool nowSelected, KeyTargetsPackage* package) {
    selected = nowSelected;
    if (const SelectionCallback callback = nowSelected ? onSelectedCallback : onUnselectedCallback) callback(package);
    if (nowSelected) {
        onSelected(package);
    } else {
        onUnselected(package);
    }
}
