#pragma once

#include "common/prelude.h"

namespace game {

/// Keeps the canvas on its object in front of whichever camera is the main one.
class SetCanvasCameraToMain : public Behaviour {
protected:
    void OnFrame() override;
};

/// Shows one of two objects: the first in English, the second in any other language.
class ShowOrHideEnglish : public Behaviour {
public:
    static void Describe(Schema<ShowOrHideEnglish>& schema);

protected:
    void OnFrame() override;

private:
    Ref<Object> english, alternate;
};

/// Plays a sound of its group whenever it is enabled.
class PlayRandomSound : public Behaviour {
public:
    static void Describe(Schema<PlayRandomSound>& schema);

protected:
    void OnEnable() override;

private:
    std::string sound;
};

/// Shows the developers the current difficulty, and hides from everyone else.
class DifficultyDisplay : public Behaviour {
public:
    static void Describe(Schema<DifficultyDisplay>& schema);

protected:
    void OnStart() override;

private:
    const Sprite *normal = nullptr, *hard = nullptr, *insane = nullptr;
};

/// Shows one object until a level of the current slot is won and, if it has one, another from then on.
class LevelWonSwitch : public Behaviour {
public:
    static void Describe(Schema<LevelWonSwitch>& schema);

protected:
    void OnFrame() override;

private:
    int level = 1;
    Ref<Object> untilWon, onceWon;
};

}  // namespace game
