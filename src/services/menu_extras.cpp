/*
 * Fills in the version label and wires the hidden button that erases the store, each when its
 * object starts.
 */
#include "services/menu_extras.h"

#include "engine/content/schema.h"
#include "engine/store/store.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "platform/host.h"
#include "services/ad_helper.h"
#include "services/google_analytics_brindak.h"

namespace game {

ENGINE_REGISTER(VersionDisplay);
ENGINE_REGISTER(HideBtn);
ENGINE_REGISTER(aa);
ENGINE_REGISTER(DisableForAmazon);

void VersionDisplay::OnStart() {
    // The label depends on the scene tracker having started first; without it the object goes at
    // once and no text is set.
    if (!GoogleAnalyticsBrindak::instance) return GetObject().DestroyNow();
    if (Text* label = GetComponentInChildren<Text>()) label->SetText(std::string("v ") + platform::Host::version);
}

void HideBtn::OnStart() {
    GetObject().SetActive(false);
    if (Button* button = GetComponent<Button>()) button->onClick.Add(this, &OnClick, "HideBtn.OnClick");
}

void HideBtn::OnClick() {
    ADHelper::Log("清除数据");
    Store::DeleteAll();
}

}  // namespace game
