/*
 * Adds stretching to any button class through a template that sets the slices once and then
 * intercepts each change of texture rectangle to hold the size. The three classes below only
 * choose the base and add factories.
 */
#pragma once

#include "ui/buttons/SpriteButtonRedPoint.h"
#include "ui/buttons/SpriteButtonZooming.h"

/// Draws a button as a nine-slice of equal thirds. It keeps the size that its owner or its first frame gave it,
/// whatever frames follow.
template <class Base>
class __StretchButton : public Base {
public:
    __StretchButton() {
        constexpr float kThird = 1.0f / 3;
        // Of a frame 90 wide, the outer 30 on each side keep their width and the middle 30
        // stretch.
        this->setCenterRectNormalized(Rect(kThird, kThird, kThird, kThird));
    }

    using Base::setTextureRect;
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) override {
        // A size of zero means that none has been given yet, so the first frame goes to the base
        // and sets it. Later a 200 by 80 button stays so when a 60 by 60 press frame arrives.
        if (this->isStretchEnabled() && this->getContentSize() != Size()) {
            this->setTextureRectKeepingSize(rect, rotated, untrimmedSize);
        } else {
            Base::setTextureRect(rect, rotated, untrimmedSize);
        }
    }
};

class StretchButton : public __StretchButton<SpriteButton> {
public:
    static StretchButton* create();
    static StretchButton* create(const std::string& normal, const std::string& press = "",
                                 const std::string& disabled = "");
};

class StretchButtonZooming : public __StretchButton<SpriteButtonZooming> {
public:
    static StretchButtonZooming* create(const std::string& frameName, float scale, float time, float delay);
};

class StretchButtonRedPoint : public __StretchButton<SpriteButtonRedPoint> {
public:
    static StretchButtonRedPoint* create(const std::string& frameName, const std::string& redPointFrameName);
};
