#include "engine/scene/effectors/AutoRegisterAnimationEffector.h"

#include "engine/core/log/Log.h"
#include "engine/scene/EntityManager.h"

CAutoRegisterAnimationEffector::CAutoRegisterAnimationEffector() {
    GetManager().AddEntity(this);
}

void CAutoRegisterAnimationEffector::AttachTo(const std::string& fullName) {
    if (CEntity* target = GetManager().FindEntity(fullName)) {
        AttachTo(target);
    } else {
        Orvane::Log::Instance().Warning("Attaching to a NULL object");
    }
}

CAutoRegisterAnimationEffector* CreateAnimationEffector() {
    return new CAutoRegisterAnimationEffector;
}
