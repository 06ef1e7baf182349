/*
 * Wires a button, hidden from the start, to erase the whole store; the handler is attached even
 * though the object is already inactive.
 */
#include "services/hide_btn.h"

#include "engine/content/schema.h"
#include "engine/store/store.h"
#include "engine/ui/control.h"
#include "services/ads/ad_helper.h"

namespace game {

ENGINE_REGISTER(HideBtn);

void HideBtn::OnStart() {
    GetObject().SetActive(false);
    if (Button* button = GetComponent<Button>()) button->onClick.Add(this, &OnClick, "HideBtn.OnClick");
}

void HideBtn::OnClick() {
    ADHelper::Log("清除数据");
    Store::DeleteAll();
}

}  // namespace game
