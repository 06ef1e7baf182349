#pragma once

#include "common/prelude.h"

namespace game {

/// Asks for a banner when its scene starts.
class ShowBanner : public Behaviour {
protected:
    void OnStart() override;
};

/// Asks for an interstitial whenever its button is pressed, or else whenever its object is shown.
class ShowInterstitialAd : public Behaviour {
public:
    static void Describe(Schema<ShowInterstitialAd>& schema);

protected:
    void OnEnable() override;

private:
    void Request() const;

    bool isclick = true;
    std::string strPoint = "point";
    bool isListening = false;
};

/// Asks for an interstitial every 30 s of game time for the rest of the run. It belongs in a scene that opens once.
class timingInsertScreen : public Behaviour {
protected:
    void OnStart() override;

private:
    static Routine RequestForEver();
};

}  // namespace game
