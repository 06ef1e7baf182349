#pragma once

#include "common/prelude.h"

namespace game {

/// The component of a template that the game cannot run without.
template <class T>
T& LoadCatalogue(std::string_view path) {
    return *Ref<T>(Templates::Get(path).GetComponent<T>());
}

}  // namespace game
