#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// A list of listeners. Each has an owner and falls silent when that is destroyed, so it may capture its owner.
template <class... Args>
class Signal {
public:
    void Add(Referable* owner, std::function<void(Args...)> listener) {
        std::erase_if(entries, [](const Entry& entry) { return entry.isOwned && !entry.owner; });
        entries.push_back({owner, owner != nullptr, std::move(listener)});
    }

    void operator()(Args... args) const {
        // A copy, because a listener may add listeners.
        for (const Entry& entry : std::vector<Entry>(entries)) {
            if (!entry.isOwned || entry.owner) entry.listener(args...);
        }
    }

private:
    struct Entry {
        Ref<Referable> owner;
        bool isOwned;
        std::function<void(Args...)> listener;
    };
    std::vector<Entry> entries;
};

}  // namespace engine
