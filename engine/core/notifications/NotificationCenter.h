#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/notifications/InvocationArg.h"
#include "engine/core/notifications/Notification.h"

namespace Orvane {

/// Delivers notifications at once, in the order in which the observers were added. An observer with an empty name
/// hears every name, and one with no object hears of every object.
class CNotificationCenter : public CRefCounter {
public:
    using Invocation = CPointer<CInvocationArg<CNotification*>>;

    virtual void PostNotification(const CPointer<CNotification>& /*notification*/) {}
    /// Such an observer has no target, and so is never removed.
    virtual void AddObserver(const std::string& scriptFunction, const std::string& name, CRefCounter* object);
    virtual void AddObserver(const Invocation& /*invocation*/, const std::string& /*name*/, CRefCounter* /*object*/) {}
    virtual void RemoveObserver(const CRefCounter* /*target*/) {}
};

class CNotificationHandler : public CRefCounter {
public:
    CNotificationHandler(CNotificationCenter::Invocation invocation, std::string name, CRefCounter* object);

    const CRefCounter* GetTarget() const { return m_invocation->GetTarget(); }
    void DeliverIfMatching(CNotification& notification) const;

private:
    CNotificationCenter::Invocation m_invocation;
    std::string m_name;
    std::optional<Handle<CRefCounter>> m_object;  ///< Once that object is gone, nothing matches.
};

class CNotificationCenterImpl : public CNotificationCenter {
public:
    static CNotificationCenterImpl& Instance();

    using CNotificationCenter::AddObserver;
    /// Reaches the observers that there were when it began.
    void PostNotification(const CPointer<CNotification>& notification) override;
    void AddObserver(const Invocation& invocation, const std::string& name, CRefCounter* object) override;
    void RemoveObserver(const CRefCounter* target) override;

    bool IsOwnedByCount() const override { return false; }

private:
    std::vector<CPointer<CNotificationHandler>> m_handlers;
};

}  // namespace Orvane
