#pragma once

#include "common/prelude.h"

namespace game {

/// The promotion of the maker's other game, shown on even campaign levels.
class TolvarinAd : public Behaviour {
protected:
    void OnStart() override;
};

/// The promotion of the maker's third game, shown while remote tuning asks for it.
class PopupAd : public Behaviour {
public:
    static void Describe(Schema<PopupAd>& schema);

    void QuessamAdButton();
    void QuessamAdButtonFullScreen();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<Object> quessamAd;
    std::string ANDROID_LINK;
};

}  // namespace game
