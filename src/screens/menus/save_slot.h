#pragma once

#include "common/prelude.h"

namespace game {

/// The card of one campaign slot. Its place among its siblings is the slot's number.
class SaveSlot : public Behaviour {
public:
    static void Describe(Schema<SaveSlot>& schema);
    void Check(Problems& problems) const override;

    /// Continues the slot's campaign, or starts one in it.
    void OnButtonPress();
    /// Asks first.
    void DeleteSaveSlot();
    void CancelDeletion();
    void ConfirmDeletion();

protected:
    void OnEnable() override { Refresh(); }

private:
    void Refresh();

    Ref<Button> deleteButton;
    Ref<Object> confirmDeletion;
    Ref<Text> currentProgressText, campaignedFinishedText, titleText;
    /// Its children are the pictures of the levels, in order.
    Ref<Object> levelPreviews;
    int saveIndex = 0;
    bool isActiveSaveSlot = false;
};

}  // namespace game
