#pragma once

#include <string>

#include "engine/core/base/Trackable.h"

namespace QuorFramework {

class CListboxListener : public virtual Orvane::Trackable {
public:
    /// For every press on the list, on an item or not. The text is always "11111": ask the list for its selection.
    virtual void OnListboxSelect(const std::string& /*listName*/, const std::string& /*text*/) {}
};

}  // namespace QuorFramework
