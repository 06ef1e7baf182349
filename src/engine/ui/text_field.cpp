/*
 * Keeps the text of each field and, in one reference shared by all of them, which field has the
 * keyboard. Type turns a frame's keys into a new string and hands it to SetText, which filters,
 * cuts and stores it, refreshes the display and raises onValueChanged. OnFrame repeats Show so
 * that the caret can blink.
 */
#include "engine/ui/text_field.h"

#include "engine/content/schema.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"

namespace engine {

ENGINE_REGISTER(TextField);

namespace {

constexpr float BLINK_PERIOD = 1;
constexpr float REPEAT_DELAY = 0.4f, REPEAT_PERIOD = 0.05f;

Ref<TextField> focused;

bool Has(const std::vector<Key>& keys, Key key) {
    return std::ranges::find(keys, key) != keys.end();
}

}  // namespace

void TextField::Describe(Schema<TextField>& schema) {
    schema.Extends<Control>()
        .Field("text", &TextField::text)
        .Field("label", &TextField::label)
        .Field("placeholder", &TextField::placeholder)
        .Field("maxLength", &TextField::maxLength)
        .Above(0)
        .Field("onValueChanged", &TextField::onValueChanged);
}

void TextField::SetText(std::string value) {
    // Cutting works on decoded characters, so maxLength cannot split a UTF-8 sequence.
    std::u32string characters = DecodeUtf8(value);
    std::erase_if(characters, [](char32_t character) { return character < ' '; });
    value = EncodeUtf8(characters.substr(0, std::max(maxLength, 0)));
    // Typing into a full field ends here, so it neither raises onValueChanged nor restarts the
    // blink.
    if (value == text) return;
    text = std::move(value);
    lastEditTime = Time::UnscaledNow();
    Show();
    onValueChanged();
}

void TextField::Focus() {
    focused = this;
    lastEditTime = Time::UnscaledNow();
}

TextField* TextField::Focused() {
    return focused;
}

void TextField::Blur() {
    // A field that lacks the keyboard may be disabled without taking it from the one that has it.
    if (focused == this) focused = nullptr;
}

void TextField::Type(const InputState& input) {
    const bool isFirstErase = Has(input.pressed, Key::BACKSPACE);
    // A press at 0 s erases at once; holding erases again from 0.4 s and then every 0.05 s, at
    // most once a frame.
    if (isFirstErase || (Has(input.held, Key::BACKSPACE) && Time::UnscaledNow() >= nextRepeatTime)) {
        nextRepeatTime = Time::UnscaledNow() + (isFirstErase ? REPEAT_DELAY : REPEAT_PERIOD);
        std::u32string characters = DecodeUtf8(text);
        if (!characters.empty()) characters.pop_back();
        SetText(EncodeUtf8(characters));
    }
    if (!input.typed.empty()) SetText(text + input.typed);
    if (Has(input.pressed, Key::RETURN)) Blur();
}

void TextField::Show() {
    if (placeholder) placeholder->SetActive(text.empty());
    if (!label) return;
    label->SetText(text);
    // The caret shows in the first half of each period: 1.3 s after an edit it is on, at 1.7 s
    // off.
    label->showsCaret =
        focused == this && std::fmod(Time::UnscaledNow() - lastEditTime, BLINK_PERIOD) < BLINK_PERIOD / 2;
}

void TextField::OnCreate() {
    Control::OnCreate();
    Show();
}

void TextField::OnDisable() {
    Control::OnDisable();
    Blur();
}

void TextField::OnFrame() {
    Show();
}

}  // namespace engine
