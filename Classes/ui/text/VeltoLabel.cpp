#include "ui/text/VeltoLabel.h"

#include "core/LanguageManager.h"

namespace {

/// Every window is built of labels, so a font that cannot be loaded costs only the look. The font cache reports it.
void useFontOrSystemFont(Label& label, const VeltoLabelSetting& setting) {
    if (!label.setTTFConfig({setting.fontName, setting.fontSize})) label.setTTFConfig({"", setting.fontSize});
}

}  // namespace

VeltoLabel* VeltoLabel::create() {
    return createRef<VeltoLabel>();
}

VeltoLabel* VeltoLabel::create(const VeltoLabelSetting& setting) {
    return createRef<VeltoLabel>(setting);
}

VeltoLabel* VeltoLabel::createWithNoTTF() {
    auto* label = makeRef<VeltoLabel>();
    return label->initWithNoTTF() ? label : nullptr;
}

bool VeltoLabel::init() {
    if (!init(m_defaultSetting)) return false;
    setTextColor({255, 255, 255, 255});
    return true;
}

bool VeltoLabel::init(const VeltoLabelSetting& newSetting) {
    if (!Node::init()) return false;
    useFontOrSystemFont(*this, newSetting);
    _setWithSettingInInit(newSetting);
    return true;
}

bool VeltoLabel::initWithNoTTF() {
    if (!Node::init()) return false;
    setting.fontName.clear();
    return true;
}

void VeltoLabel::setWithSetting(const VeltoLabelSetting& newSetting) {
    useFontOrSystemFont(*this, newSetting);
    _setWithSettingInInit(newSetting);
}

// The shadow and the box are touched only where the setting changes them, so what was set directly survives.
void VeltoLabel::_setWithSettingInInit(const VeltoLabelSetting& newSetting) {
    setTextColor(newSetting.textColor);

    if (newSetting.shadowOffset != setting.shadowOffset || newSetting.shadowColor != getShadowColor()) {
        if (newSetting.shadowOffset != Size()) {
            enableShadow(newSetting.shadowColor, newSetting.shadowOffset);
        } else {
            disableShadow();
        }
    }

    if (newSetting.outlineSize > 0) {
        enableOutline(newSetting.outlineColor, newSetting.outlineSize);
    } else {
        disableOutline();
    }

    const Size& box = newSetting.dimensions;
    if (box.width != setting.dimensions.width) {
        setDimensions(box.width, getDimensions().height);
        setMaxLineWidth(box.width);
    }
    if (box.height != setting.dimensions.height) setDimensions(getDimensions().width, box.height);

    setAlignment(newSetting.hAlignment, newSetting.vAlignment);
    setting = newSetting;
}

void VeltoLabel::setFontSize(float size) {
    setTTFConfig({getTTFConfig().fontFilePath, size});
}

void VeltoLabel::setString(const std::string& newText) {
    value.stop();
    _show(newText);
}

void VeltoLabel::_show(const std::string& newText) {
    Label::setString(newText);
    widthFit.refresh();
}

void VeltoLabel::setStringWithID(const std::string& id) {
    setString(_useTextID(id));
}

std::string VeltoLabel::_useTextID(const std::string& id) {
    nowStringID = id;
    return LanguageManager::getInstance()->getStringByTextID(id);
}

void VeltoLabel::setIntValue(int newValue) {
    value.jumpTo(newValue);
    setString(_shownValueText());
}

void VeltoLabel::setKiloUnitEnabled(bool enabled, int threshold) {
    kiloUnit = enabled;
    kiloThreshold = threshold;
}

std::string VeltoLabel::_shownValueText() const {
    const int shown = value.getShown();
    const bool inThousands = kiloUnit && shown > 0 && shown >= kiloThreshold;
    return inThousands ? std::to_string(shown / 1000) + 'k' : std::to_string(shown);
}
