#pragma once

#include "engine/ui/control.h"

namespace engine {

/// One line that the player types.
class TextField : public Control {
public:
    static void Describe(Schema<TextField>& schema);

    Actions onValueChanged;

    const std::string& GetText() const;
    void SetText(std::string value);
};

}  // namespace engine
