#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

namespace detail {
/// The current generation of each handle slot. Slot 0 belongs to nothing.
extern std::uint32_t* generations;
[[noreturn]] void ThrowMissing(const std::type_info& handleType);
}  // namespace detail

/// Anything that a `Ref` can point to: objects, components, and plain classes that derive from this.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

protected:
    /// From now on every handle reads as none, although the memory may stay a little longer.
    void ExpireHandles();

private:
    template <class T>
    friend class Ref;
    std::uint32_t slot;
    std::uint32_t generation;
};

/// A weak handle that reads as none once its target is destroyed. It converts to and from `T*`.
///
/// Following one that is none throws; the engine logs that as an error and abandons only the hook that did it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : pointer(target) {
        if (!target) return;
        const Referable* referable = target;
        slot = referable->slot;
        generation = referable->generation;
    }
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return detail::generations[slot] == generation ? pointer : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) detail::ThrowMissing(typeid(Ref));
        return target;
    }

private:
    T* pointer = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

}  // namespace engine
