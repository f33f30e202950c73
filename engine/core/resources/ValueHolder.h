#pragma once

#include <utility>

#include "engine/core/base/RefCounter.h"

namespace Orvane {

/// One value with a count.
template <class T>
class CValueHolder : public CRefCounter {
public:
    explicit CValueHolder(T value) : m_value(std::move(value)) {}

    const T& GetValue() const { return m_value; }

private:
    T m_value;
};

}  // namespace Orvane
