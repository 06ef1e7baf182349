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
    bool IsPressed() const;
};

class Button : public Control {
public:
    static void Describe(Schema<Button>& schema);

    Actions onClick;
};

class Toggle : public Control {
public:
    static void Describe(Schema<Toggle>& schema);

    /// Raised by every change, from a pointer or from `SetOn`.
    Actions onValueChanged;

    bool IsOn() const;
    void SetOn(bool on);
    void SetOnWithoutNotice(bool on);
};

}  // namespace engine
