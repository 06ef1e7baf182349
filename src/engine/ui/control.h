#pragma once

#include "engine/content/actions.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A widget that answers pointers. A disabled one ignores them and looks as usual; one that is not interactable also
/// looks dimmed.
class Control : public Behaviour {
public:
    static void Describe(Schema<Control>& schema);

    bool interactable = true;
    /// What shows its state; by default the first graphic on or below the object.
    Ref<Graphic> graphic;
    Actions onPointerDown, onPointerUp;

    /// A pointer is holding it down. An animator on the same object is then in the state "Pressed".
    bool IsPressed() const { return isPressed; }
    /// Running and interactable, in no group that locks it.
    bool AcceptsPointer() const;
    /// Everything that using it does.
    virtual std::vector<Actions::Label> Labels() const;

    /// How it looks, each from 0 to 1: pushed in, and lit by the mouse.
    float PressAmount() const { return feedback ? pressAmount : 0; }
    float HoverAmount() const { return feedback ? hoverAmount : 0; }
    virtual bool DimsWhenLocked() const { return true; }

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnAnimate() override;
    /// A pointer that went down on it was let go over it.
    virtual void OnClick() {}
    std::vector<Actions::Label> LabelsWith(const Actions& own) const;

    bool feedback = false;

private:
    friend class Pointers;
    void SetPressed(bool pressed);

    bool isPressed = false, isHovered = false;
    float pressAmount = 0, hoverAmount = 0;
};

class Button : public Control {
public:
    static void Describe(Schema<Button>& schema);

    Button() { feedback = true; }

    Actions onClick;

    std::vector<Actions::Label> Labels() const override { return LabelsWith(onClick); }

protected:
    friend class ClickedByBackKey;
    void OnClick() override;
};

/// Deactivates its object after a click on any button below it.
class ClosedByButtons : public Component {};

/// Lets the back key click the button on its object, so that the key closes a popup and not the screen behind it.
class ClickedByBackKey : public Behaviour {
public:
    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
};

class Toggle;

/// Lets one of its toggles be on at a time.
class ToggleGroup : public Component {
    friend class Toggle;
    Ref<Toggle> chosen;
};

class Toggle : public Control {
public:
    static void Describe(Schema<Toggle>& schema);

    Toggle() { feedback = true; }

    /// Raised by every change, from a pointer or from `SetOn`, and by a click on the chosen toggle of a group.
    Actions onValueChanged;

    bool IsOn() const { return isOn; }
    void SetOn(bool on) { Set(on, true); }
    void SetOnWithoutNotice(bool on) { Set(on, false); }

    std::vector<Actions::Label> Labels() const override { return LabelsWith(onValueChanged); }

protected:
    void OnCreate() override;
    void OnClick() override;

private:
    void Set(bool on, bool notify);
    ToggleGroup* Group() const;
    void ShowState();

    bool isOn = false;
    Ref<ToggleGroup> group;
    std::vector<Ref<Object>> whenOn, whenOff;
};

}  // namespace engine
