#pragma once

#include "engine/widgets/TextField.h"

class Sprite;

/// A text field of a fixed size on a picture, which knows what kind of text it takes. Enter closes its input.
class EditBox : public TextField {
public:
    /// The values are those of layout files. Any other acts as `Any`.
    enum class InputMode { Any = 0, EmailAddress = 1, Numeric = 2, PhoneNumber = 3, Url = 4, Decimal = 5 };
    /// The values are those of layout files. Any other acts as `Plain`.
    enum class InputFlag { Password = 0, Plain = 1, AllCapitals = 4 };

    /// The pictures are stretched to the size. `pressed` shows while input is open; any of them may be null.
    static EditBox* create(Size size, Sprite* normal, Sprite* pressed = nullptr, Sprite* disabled = nullptr);

    EditBox();
    ~EditBox() override;
    bool init(Size size, Sprite* normal, Sprite* pressed, Sprite* disabled);

    void setInputMode(InputMode mode) { inputMode = mode; }
    InputMode getInputMode() const { return inputMode; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return inputFlag; }

    Sprite* getNormalImage() const { return normalImage.get(); }
    Sprite* getPressedImage() const { return pressedImage.get(); }
    Sprite* getDisabledImage() const { return disabledImage.get(); }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

protected:
    std::string filterTyped(std::string typed) const override;
    void onKeyPressed(KeyCode key) override;

private:
    using TextField::init;

    RefPtr<Sprite> normalImage;
    RefPtr<Sprite> pressedImage;
    RefPtr<Sprite> disabledImage;
    InputMode inputMode = InputMode::Any;
    InputFlag inputFlag = InputFlag::Plain;
};
