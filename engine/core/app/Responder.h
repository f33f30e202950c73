#pragma once

#include "engine/core/app/InputEvent.h"
#include "engine/core/base/Handle.h"

namespace Orvane {

/// A link in the chain that a mouse event travels until an operation returns true.
class CResponder : public virtual Trackable {
public:
    virtual bool SpareEvent1(const CInputEvent& /*event*/) { return false; }
    virtual bool LeftMouseDown(const CInputEvent& /*event*/) { return false; }
    virtual bool LeftMouseUp(const CInputEvent& /*event*/) { return false; }
    virtual bool RightMouseDown(const CInputEvent& /*event*/) { return false; }
    virtual bool RightMouseUp(const CInputEvent& /*event*/) { return false; }
    virtual bool SpareEvent2(const CInputEvent& /*event*/) { return false; }
    virtual bool MouseEntered(const CInputEvent& /*event*/) { return false; }
    virtual bool MouseExited(const CInputEvent& /*event*/) { return false; }
    virtual bool MouseWheel(const CInputEvent& /*event*/) { return false; }
    virtual bool SpareEvent3(const CInputEvent& /*event*/) { return false; }
    virtual bool SpareEvent4(const CInputEvent& /*event*/) { return false; }
    virtual bool SpareQuery1() { return true; }
    virtual bool SpareQuery2() { return true; }

    CResponder* GetNextResponder() const { return m_next; }
    void SetNextResponder(CResponder* next) { m_next = next; }

private:
    Handle<CResponder> m_next;
};

}  // namespace Orvane
