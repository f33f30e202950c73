/*
 * Binds the logo screen and its factory. Duration and ending are set through the MovieScreen base,
 * so that has to be bound first.
 */
#include "engine/core/script/Module.h"
#include "engine/scene/EntityManager.h"
#include "src/Screens/Movie/LogoScreen.h"
#include "src/Screens/Movie/bindings/Bindings.h"

void BindLogoScreen(Script::Module& module) {
    module.Class<CLogoScreen, CMovieScreen>("LogoScreen").Method("SetLogo", &CLogoScreen::SetLogo);
    module.Function("CreateLogoScreen", &QuorFramework::CreateManaged<CLogoScreen, const std::string&>);
}
