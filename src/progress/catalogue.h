#pragma once

#include "common/prelude.h"

namespace game {

/// The component of a template that the game cannot run without.
template <class T>
T& LoadCatalogue(std::string_view path) {
    return *Ref<T>(Templates::Get(path).GetComponent<T>());
}

/// The first entry at which the running sum of the weights exceeds `roll`, or none.
template <class Entry, class Weight>
const Entry* EntryAtWeight(const std::vector<Entry>& entries, Weight weight, int roll) {
    for (const Entry& entry : entries) {
        roll -= entry.*weight;
        if (roll < 0) return &entry;
    }
    return nullptr;
}

}  // namespace game
