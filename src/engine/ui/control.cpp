/*
 * Handles presses, clicks and their visual feedback for buttons and toggles. The pressed and
 * hovered flags drive two amounts that are updated as the control animates. A click first raises
 * the notice shared by all widgets, then the control's own actions. Toggles of a group share its
 * chosen toggle, and turning one on turns the previous one off.
 */
#include "engine/ui/control.h"

#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/widget_state.h"
#include "engine/ui/widgets.h"

namespace engine {

ENGINE_REGISTER(Control);
ENGINE_REGISTER(Button);
ENGINE_REGISTER(ClosedByButtons);
ENGINE_REGISTER(ClickedByBackKey);
ENGINE_REGISTER(Toggle);
ENGINE_REGISTER(ToggleGroup);

namespace {

constexpr float FEEDBACK_SECONDS = 0.12f;

}  // namespace

void Control::Describe(Schema<Control>& schema) {
    schema.Field("interactable", &Control::interactable)
        .Field("graphic", &Control::graphic)
        .Field("feedback", &Control::feedback)
        .Field("onPointerDown", &Control::onPointerDown)
        .Field("onPointerUp", &Control::onPointerUp);
}

bool Control::AcceptsPointer() const {
    return IsRunning() && interactable && WidgetState::Of(GetObject()).interactable;
}

std::vector<Actions::Label> Control::Labels() const {
    return LabelsWith(Actions{});
}

std::vector<Actions::Label> Control::LabelsWith(const Actions& own) const {
    std::vector<Actions::Label> labels;
    for (const Actions* actions : {&own, &onPointerDown, &onPointerUp}) {
        for (Actions::Label& label : actions->Labels()) labels.push_back(std::move(label));
    }
    return labels;
}

void Control::OnCreate() {
    if (!graphic) graphic = GetComponentInChildren<Graphic>();
}

void Control::OnDisable() {
    // Releasing here also takes the animator out of its held state. The amounts are cleared at
    // once, so no old fade is left for the next time it is enabled.
    SetPressed(false);
    pressAmount = hoverAmount = 0;
}

void Control::OnAnimate() {
    // A frame of 0.03 seconds gives a step of 0.25. Unscaled time lets the feedback run while the
    // game's time is slowed.
    const float step = Time::UnscaledDelta() / FEEDBACK_SECONDS;
    // A press shows in full at once and only its release fades, so even a short tap is visible.
    pressAmount = isPressed ? 1 : Clamp01(pressAmount - step);
    hoverAmount = Clamp01(hoverAmount + (isHovered && interactable ? step : -step));
}

void Control::SetPressed(bool pressed) {
    // Only a real change reaches the animator.
    if (std::exchange(isPressed, pressed) == pressed) return;
    if (auto* animator = GetComponent<Animator>()) animator->SetHeld(pressed);
}

void Button::Describe(Schema<Button>& schema) {
    schema.Extends<Control>().Field("onClick", &Button::onClick);
}

void Button::OnClick() {
    // Looked up before the actions run, since they may change what lies above the button.
    const Ref<ClosedByButtons> popup = GetObject().GetComponentInParents<ClosedByButtons>();
    Widgets::Clicked()(*this);
    onClick();
    if (popup) popup->GetObject().SetActive(false);
}

void ClickedByBackKey::Check(Problems& problems) const {
    // The handler below uses the button without a test, so it relies on this.
    problems.Require(GetComponent<Button>(), "it needs a Button");
}

void ClickedByBackKey::OnCreate() {
    // Before the frame hooks, in which screens look for the key.
    Engine::FrameBegan().Add(this, [this] {
        // Running is tested first, so that a hidden popup does not ask for the key.
        if (IsRunning() && Input::TakeKeyDown(Key::ESCAPE)) GetComponent<Button>()->OnClick();
    });
}

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Extends<Control>()
        .Field("on", &Toggle::isOn)
        .Field("group", &Toggle::group)
        .Field("whenOn", &Toggle::whenOn)
        .Field("whenOff", &Toggle::whenOff)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Operation("SetOn", &Toggle::SetOn);
}

void Toggle::OnCreate() {
    Control::OnCreate();
    // Code may have chosen another of the group before this one was first shown.
    if (ToggleGroup* own = Group(); own && isOn) {
        // If two toggles of a group start on, the first to be created stays on and the second goes
        // off. A chosen toggle that has since been turned off gives way.
        if (!own->chosen || !own->chosen->isOn) own->chosen = this;
        isOn = own->chosen == this;
    }
    ShowState();
}

void Toggle::OnClick() {
    Widgets::Clicked()(*this);
    // A click cannot turn off the chosen toggle, so the group is not left with none on.
    if (isOn && Group()) {
        onValueChanged();
    } else {
        SetOn(!isOn);
    }
}

void Toggle::Set(bool on, bool notify) {
    const bool changes = std::exchange(isOn, on) != on;
    ShowState();
    if (ToggleGroup* own = Group(); own && on) {
        // The new choice is stored before the old toggle is turned off. That inner call has `on`
        // false and skips this branch, so it goes no deeper, and the old toggle's actions run
        // before the new one's.
        Toggle* previous = std::exchange(own->chosen, this);
        if (previous && previous != this) previous->Set(false, notify);
    }
    if (changes && notify) onValueChanged();
}

ToggleGroup* Toggle::Group() const {
    const Object* parent = GetObject().Parent();
    // A group set on the toggle wins; otherwise only the direct parent is searched, not those
    // above it.
    return group || !parent ? group.Get() : parent->GetComponent<ToggleGroup>();
}

void Toggle::ShowState() {
    for (Object* shown : whenOn) {
        if (shown) shown->SetActive(isOn);
    }
    for (Object* shown : whenOff) {
        if (shown) shown->SetActive(!isOn);
    }
}

}  // namespace engine
