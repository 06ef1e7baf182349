#pragma once

#include <vector>

namespace engine {

/// The running components of a type, in the order of their enabling. Each enters and leaves the list itself.
template <class T>
std::vector<T*>& Running() {
    static std::vector<T*> components;
    return components;
}

}  // namespace engine
