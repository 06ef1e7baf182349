#pragma once

#include "common/prelude.h"

namespace game {

/// The story that is told before a campaign's first battle.
class Intro : public Behaviour {
public:
    static void Describe(Schema<Intro>& schema);

    /// Ends the story and goes to the battle.
    void Skip();

protected:
    void OnStart() override;

private:
    Ref<Object> skip, introAnimation;
    /// Off while the animation's own camera is on.
    Ref<Object> mainCamera;
};

/// Lets the intro's animation end the intro.
class SkipIntroAtEnd : public Component {
public:
    static void Describe(Schema<SkipIntroAtEnd>& schema);

    void Skip() { intro->Skip(); }

private:
    Ref<Intro> intro;
};

/// In some scenes of the intro, leaves its canvas standing before a still camera while the view moves.
class IntroCameraSwitcher : public Behaviour {
public:
    static void Describe(Schema<IntroCameraSwitcher>& schema);
    void Check(Problems& problems) const override;

protected:
    void OnFrame() override;

private:
    Ref<Camera> mainCamera;
    Ref<Animator> animator;
    std::vector<std::string> exceptionScenes{"Scene7", "Scene8"};
};

}  // namespace game
