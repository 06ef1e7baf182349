#pragma once

#include "common/prelude.h"
#include "services/ads/activity_handle.h"

namespace game {

/// The first scene's controller: shows the health advice, starts the ads service and opens the main menu.
class Init : public Behaviour {
public:
    static void Describe(Schema<Init>& schema);
    void Check(Problems& problems) const override;

protected:
    void OnStart() override;

private:
    CanvasGroup* Background() const;
    Routine FadeAdvice();

    Ref<Object> UIHelth;
};

/// Hides objects that have to be active when their scene starts, then removes itself.
class Preloader : public Behaviour {
public:
    static void Describe(Schema<Preloader>& schema);

protected:
    void OnStart() override;

private:
    std::vector<Ref<Object>> stuffToSetInactive;
};

/// Shows the one logo variant that the publisher names.
class LogoSelect : public Behaviour {
public:
    static void Describe(Schema<LogoSelect>& schema);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    ActivityHandle currActivity;
    std::vector<Ref<Object>> logo;
};

/// Asks the publisher to show its age notice.
class showRightAgeWarn : public Behaviour {
public:
    static void Describe(Schema<showRightAgeWarn>& schema);

    void OnshowRightAgeWarn();

protected:
    void OnCreate() override;

private:
    ActivityHandle currActivity;
};

}  // namespace game
