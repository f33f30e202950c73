#pragma once

namespace Orvane {

/// Destroys every singleton, the youngest first. The engine's shutdown ends with it; the process's exit does it too.
void DestroySingletons();

void RegisterSingleton(void (*destroy)());

/// The one instance of T, made on first use. T's constructor may be protected.
template <class T>
class CSingleton final : public T {
public:
    /// T's constructor must not lead back here: what runs scripts belongs in a step after it.
    static T& Instance() {
        if (!s_instance) {
            s_instance = new CSingleton;
            RegisterSingleton(&Destroy);
        }
        return *s_instance;
    }

    static bool Exists() { return s_instance != nullptr; }

private:
    static void Destroy() {
        delete s_instance;
        s_instance = nullptr;
    }

    static inline CSingleton* s_instance = nullptr;
};

}  // namespace Orvane
