/*
 * Creates, unlists and destroys the game objects of a screen, which are found by name in its list.
 * Names that are not listed are ignored on removal and deletion.
 */
#include "src/Screens/Level/GameScreen.h"

#include <utility>

CGameObject* CGameScreen::CreateObject(const std::string& name, CGameObject::Animation animation, float x, float y,
                                       float z, float degrees, float scaleX, float scaleY) {
    auto* object =
        new CGameObject(name, std::move(animation), x, y, z, CGameObject::ToRadians(degrees), scaleX, scaleY);
    AddObject(*object);
    object->SetOwner(this);
    return object;
}

void CGameScreen::RemoveObject(const std::string& name) {
    if (CGameObject* object = GetObject(name)) {
        UnregisterObject(*object);
        object->Detach();
    }
}

void CGameScreen::DeleteObject(const std::string& name) {
    // The pointer is fetched before RemoveObject, after which the name no longer leads to the
    // object.
    if (CGameObject* object = GetObject(name)) {
        RemoveObject(name);
        object->Destroy();
    }
}
