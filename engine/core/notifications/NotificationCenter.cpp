/*
 * Keeps a list of handlers, each an invocation with a name and object to filter by, and runs the
 * matching ones inside the call that posts. A script function is wrapped as an invocation and
 * passed to the virtual overload, so both kinds of observer share one list.
 */
#include "engine/core/notifications/NotificationCenter.h"

#include "engine/core/base/Singleton.h"
#include "engine/core/notifications/ScriptInvocationArg.h"

namespace Orvane {

void CNotificationCenter::AddObserver(const std::string& scriptFunction, const std::string& name, CRefCounter* object) {
    AddObserver(Invocation(new CScriptInvocationArg<CNotification*>(scriptFunction)), name, object);
}

CNotificationHandler::CNotificationHandler(CNotificationCenter::Invocation invocation, std::string name,
                                           CRefCounter* object)
    : m_invocation(std::move(invocation)), m_name(std::move(name)) {
    // Without an object the optional stays unset, which is not the same as a handle that has
    // expired.
    if (object) {
        m_object = object;
    }
}

void CNotificationHandler::DeliverIfMatching(CNotification& notification) const {
    const bool nameMatches = m_name.empty() || m_name == notification.GetName();
    // An expired handle reads as null; testing it first keeps it from matching a notification
    // whose object is null too.
    const bool objectMatches = !m_object || (m_object->Get() && m_object->Get() == notification.GetObject());
    if (nameMatches && objectMatches) {
        m_invocation->Invoke(&notification);
    }
}

CNotificationCenterImpl& CNotificationCenterImpl::Instance() {
    return CSingleton<CNotificationCenterImpl>::Instance();
}

void CNotificationCenterImpl::PostNotification(const CPointer<CNotification>& notification) {
    if (!notification || notification->GetName().empty()) {
        return;
    }
    // Goes through a copy, as an invocation may add or remove observers. One removed meanwhile
    // still gets this notification.
    for (const auto& handler : std::vector(m_handlers)) {
        handler->DeliverIfMatching(*notification.Get());
    }
}

void CNotificationCenterImpl::AddObserver(const Invocation& invocation, const std::string& name, CRefCounter* object) {
    if (invocation) {
        m_handlers.emplace_back(new CNotificationHandler(invocation, name, object));
    }
}

void CNotificationCenterImpl::RemoveObserver(const CRefCounter* target) {
    // Observers that call a global script function have a null target, so a null let through here
    // would remove them all.
    if (target) {
        std::erase_if(m_handlers, [target](const auto& handler) { return handler->GetTarget() == target; });
    }
}

}  // namespace Orvane
