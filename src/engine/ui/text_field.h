#pragma once

#include "engine/ui/control.h"

namespace engine {

class Text;
struct InputState;

/// One line that the player types.
class TextField : public Control {
public:
    static void Describe(Schema<TextField>& schema);

    /// Raised by every change, typed or from `SetText`.
    Actions onValueChanged;
    /// In characters.
    int maxLength = 24;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    /// Gives it the keyboard.
    void Focus();
    /// The field that has the keyboard, or none.
    static TextField* Focused();

    std::vector<Actions::Label> Labels() const override { return LabelsWith(onValueChanged); }

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnClick() override { Focus(); }

private:
    friend class Pointers;
    void Type(const InputState& input);
    void Blur();
    void Show();

    std::string text;
    Ref<Text> label;
    Ref<Object> placeholder;
    float lastEditTime = 0, nextRepeatTime = 0;
};

}  // namespace engine
