#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace engine {

class Value;

/// What a control or an animator's event does: the operations bound in content, then the listeners added by code.
class Actions {
public:
    /// The name of an operation, such as "Hud.BuildMiner", and its argument as content gives it (empty without one).
    struct Label {
        std::string operation;
        std::string argument;
    };

    void Read(const Value& value);

    /// Adds a listener that lives as long as `owner`. `operation` is the name that the driver can click it by.
    void Add(Referable* owner, std::function<void()> listener, std::string operation = {}, std::string argument = {});
    /// The same, in place of the listeners that code has added so far; what content bound stays.
    void Replace(Referable* owner, std::function<void()> listener, std::string operation, std::string argument);

    void operator()() const;
    std::vector<Label> Labels() const;

private:
    struct Entry {
        Label label;
        Ref<Referable> target;
        std::function<void()> call;
        bool isFromContent;
    };
    void ReadOne(const Value& value);

    std::vector<Entry> entries;
};

}  // namespace engine
