#pragma once

#include <functional>
#include <vector>

namespace Script {
class Module;
}

namespace Orvane {

/// Binding functions that wait for the next use of the script state.
class ScriptBindingRegistry {
public:
    using Binding = void (*)(Script::Module&);

    static ScriptBindingRegistry& Instance();

    void Add(std::function<void()> entry) { m_entries.push_back(std::move(entry)); }
    void Register(Binding binding);

    /// An entry added meanwhile waits for the next call.
    void RunPending();

private:
    std::vector<std::function<void()>> m_entries;
};

}  // namespace Orvane
