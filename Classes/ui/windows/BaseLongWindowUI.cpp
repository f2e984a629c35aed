/*
 * Hands the pop-up base its background images and layout numbers.
 */
#include "ui/windows/BaseLongWindowUI.h"

bool BaseLongWindowUI::init() {
    return _initWithPanel({"public_bg02.png", "public_bg02_pattern01.png", {320, 707}, {558, 700}});
}
