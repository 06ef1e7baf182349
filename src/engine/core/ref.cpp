/*
 * Gives each object a numbered slot with a generation, so that a handle learns whether its target
 * still lives by comparing two numbers. Construction takes a free slot, expiry raises its
 * generation, and destruction returns it for reuse.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations{0};
    std::vector<std::uint32_t> free;
};

// Never destroyed, because statics may hold handles until the very end.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

std::uint32_t generationOfNothing = 0;

}  // namespace

std::uint32_t* detail::generations = &generationOfNothing;

void detail::ThrowMissing(const std::type_info& handleType) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(handleType.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(std::string("followed an empty ") + (name ? name.get() : handleType.name()));
}

Referable::Referable() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(0);
        // Growing may have moved the vector's storage, and handles read through this pointer.
        detail::generations = slots.generations.data();
    }
    slot = slots.free.back();
    slots.free.pop_back();
    generation = slots.generations[slot];
}

Referable::~Referable() {
    ExpireHandles();
    TheSlots().free.push_back(slot);
}

void Referable::ExpireHandles() {
    // Computed from the object's own generation, so expiring early and again in the destructor is
    // harmless: generation 3 writes 4 both times.
    detail::generations[slot] = generation + 1;
}

}  // namespace engine
