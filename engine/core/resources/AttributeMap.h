/*
 * Stores ints, bools, floats and strings in one map by wrapping each in a typed holder behind a
 * common counted base. The public setters and getters fix the type and pass it to Set and Get,
 * which do the work.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/base/Pointer.h"
#include "engine/core/resources/ValueHolder.h"

namespace Orvane {

/// Typed values by name. A getter leaves its output alone unless the name holds a value of just that type.
class AttributeMap {
public:
    void SetIntValue(int value, const std::string& name) { Set(value, name); }
    void SetBoolValue(bool value, const std::string& name) { Set(value, name); }
    void SetFloatValue(float value, const std::string& name) { Set(value, name); }
    void SetStringValue(const std::string& value, const std::string& name) { Set(value, name); }

    void GetIntValue(std::string_view name, int& value) const { Get(name, value); }
    void GetBoolValue(std::string_view name, bool& value) const { Get(name, value); }
    void GetFloatValue(std::string_view name, float& value) const { Get(name, value); }
    void GetStringValue(std::string_view name, std::string& value) const { Get(name, value); }

    bool HasValue(std::string_view name) const { return m_holders.contains(name); }
    void RemoveValue(const std::string& name) { m_holders.erase(name); }

private:
    template <class T>
    void Set(const T& value, const std::string& name) {
        // A new holder replaces the old one whatever its type: an int 3 followed by a float 1.5
        // under one name leaves just the float.
        m_holders[name] = new CValueHolder<T>(value);
    }

    template <class T>
    void Get(std::string_view name, T& value) const {
        const auto found = m_holders.find(name);
        if (found == m_holders.end()) {
            return;
        }
        // Nothing is converted: a stored int 3 fails the cast to a float holder, and the caller's
        // default stays.
        if (const auto* holder = dynamic_cast<const CValueHolder<T>*>(found->second.Get())) {
            value = holder->GetValue();
        }
    }

    // The transparent comparator lets getters look up a string_view without building a string.
    std::map<std::string, CPointer<CRefCounter>, std::less<>> m_holders;
};

}  // namespace Orvane
