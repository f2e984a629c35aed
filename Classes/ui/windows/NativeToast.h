#pragma once

#include <string>

#include "engine/base/Color.h"

class NativeToastMap;

/// Short messages that fade in near the bottom of the running scene, stay a few seconds and take no input.
class NativeToast {
public:
    NativeToast() = delete;

    static void showToast(const std::string& text, Color4B color);
    static void showToastWithTextID(const std::string& id, Color4B color);

    /// Longer text wraps. In design pixels.
    static void setMaxLineLength(float length) { m_maxLineLength = length; }
    /// How many toasts show before the oldest is pushed out; at least 1.
    static void setMaxLineCount(int count) { m_maxLineCount = count < 1 ? 1 : count; }
    static void setShowTime(float seconds) { m_showTime = seconds; }
    static void setShowBackground(bool show);

private:
    friend class NativeToastMap;

    static inline float m_maxLineLength = 640;
    static inline int m_maxLineCount = 5;
    static inline bool m_showBackground = true;
    static inline float m_showTime = 3;
};
