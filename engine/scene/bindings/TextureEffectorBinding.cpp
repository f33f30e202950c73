#include "engine/core/script/Module.h"
#include "engine/scene/bindings/Bindings.h"
#include "engine/scene/effectors/TextureEffector.h"

void BindTextureEffector(Script::Module& module) {
    module.Class<CTextureEffector, QuorFramework::CEntity>("TextureEffector")
        .Method("AttachToAnimation", &CTextureEffector::AttachToAnimation)
        .Method("Play", &CTextureEffector::Play)
        .Method("GetSpeed", &CTextureEffector::GetSpeed)
        .Method("SetSpeed", &CTextureEffector::SetSpeed);
    module.Function("CreateTextureEffector", &CreateTextureEffector);
}
