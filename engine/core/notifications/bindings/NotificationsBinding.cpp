/*
 * Exposes the notification centre to scripts, which post by name and object, add script functions
 * as observers and read what they are handed.
 */
#include "engine/core/notifications/NotificationCenter.h"
#include "engine/core/notifications/bindings/Bindings.h"
#include "engine/core/script/Module.h"

using namespace Orvane;

void BindNotifications(Script::Module& module) {
    module.Class<CNotificationCenter, CRefCounter>("CNotificationCenter")
        .Method("PostNotification",
                [](CNotificationCenter& centre, const std::string& name, CRefCounter* object) {
                    // Scripts pass the two parts and the notification is built here; the centre
                    // drops one with an empty name.
                    centre.PostNotification(CNotification::Create(object, name));
                })
        .Method("AddObserver",
                Script::Form<const std::string&, const std::string&, CRefCounter*>(&CNotificationCenter::AddObserver))
        .Method("RemoveObserver", &CNotificationCenter::RemoveObserver);
    module.Class<CNotification, CRefCounter>("CNotification")
        .Method("GetName", &CNotification::GetName)
        .Method("GetObject", &CNotification::GetObject);
    module.Class<CNotificationCenterImpl, CNotificationCenter>("NotificationCenterImpl");
    // The same instance that native code uses, so script and native observers hear each other's
    // notifications.
    module.Value("NotificationCenter", &CNotificationCenterImpl::Instance());
}
