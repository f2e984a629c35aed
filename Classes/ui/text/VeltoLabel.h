#pragma once

#include <string>
#include <string_view>

#include "engine/text/Label.h"
#include "ui/text/CountingValue.h"
#include "ui/text/LabelFormat.h"
#include "ui/text/VeltoLabelSetting.h"
#include "ui/text/WidthFit.h"

/// The text label of the whole interface. It is styled in one call, takes localised texts by id, counts toward a
/// number, and can shrink to fit a width.
class VeltoLabel : public Label {
public:
    /// In the default setting, but always white. The system font stands in for one that cannot be loaded.
    static VeltoLabel* create();
    static VeltoLabel* create(const VeltoLabelSetting& setting);
    /// In the system font.
    static VeltoLabel* createWithNoTTF();
    static VeltoLabelSetting* getDefaultSetting() { return &m_defaultSetting; }

    bool init() override;
    virtual bool init(const VeltoLabelSetting& newSetting);
    virtual bool initWithNoTTF();

    virtual void setWithSetting(const VeltoLabelSetting& newSetting);
    /// The setting last applied; `setFontSize` and the like do not show in it.
    VeltoLabelSetting* getLabelSetting() { return &setting; }
    virtual void setFontSize(float size);

    /// Every way of setting a text stops a count.
    void setString(const std::string& newText) override;
    virtual void setStringWithID(const std::string& id);
    /// The values are numbers or texts; see `label_format::fill` for the rules.
    template <typename... Values>
    void setStringWithFormat(std::string_view format, const Values&... values) {
        setString(label_format::fill(format, {label_format::toText(values)...}));
    }
    /// The same, with the localised text of `id` as the format.
    template <typename... Values>
    void setStringWithIDWithFormat(const std::string& id, const Values&... values) {
        setStringWithFormat(_useTextID(id), values...);
    }
    /// The text id last used.
    std::string* getNowStringID() { return &nowStringID; }

    virtual void setIntValue(int newValue);
    /// Counts from the number on display to `newValue`, one step a frame.
    virtual void setIntValueInStep(int newValue) { value.countTo(newValue); }
    /// The number shown, or counted toward.
    int getIntValue() const { return value.getTarget(); }
    void setOneStepChangeValueSpeed(int speed) { value.setSpeed(speed); }
    /// From the next number on, those of `threshold` and more read like "12k".
    void setKiloUnitEnabled(bool enabled, int threshold = kDefaultKiloThreshold);
    bool isKiloUnitEnabled() const { return kiloUnit; }

    using Label::setScale;
    /// A fixed width never scales the label above this. It is fitted again at the next change of text.
    void setScale(float scale) override { widthFit.setScale(scale); }
    /// The widest the label may appear; 0 for no limit.
    void setFixedWidth(float width) { widthFit.setFixedWidth(width); }

private:
    static constexpr int kDefaultKiloThreshold = 10000;
    static inline VeltoLabelSetting m_defaultSetting;

    void _setWithSettingInInit(const VeltoLabelSetting& newSetting);
    /// Remembers the id and gives its text.
    std::string _useTextID(const std::string& id);
    /// Shows a text without stopping a count.
    void _show(const std::string& newText);
    std::string _shownValueText() const;

    VeltoLabelSetting setting;
    std::string nowStringID;
    CountingValue value{*this, [this] { _show(_shownValueText()); }};
    bool kiloUnit = false;
    int kiloThreshold = kDefaultKiloThreshold;
    WidthFit widthFit{*this};
};
