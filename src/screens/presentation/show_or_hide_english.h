#pragma once

#include "common/prelude.h"

namespace game {

/// Shows one of two objects: the first in English, the second in any other language.
class ShowOrHideEnglish : public Behaviour {
public:
    static void Describe(Schema<ShowOrHideEnglish>& schema);

protected:
    void OnFrame() override;

private:
    Ref<Object> english, alternate;
};

}  // namespace game
