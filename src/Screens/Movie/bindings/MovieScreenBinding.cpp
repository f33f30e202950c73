/*
 * Binds the movie screen with its resource groups, its duration and its ways to end, and a factory
 * that takes the name. Scripts can set the duration but not read it.
 */
#include "engine/core/script/Module.h"
#include "engine/scene/EntityManager.h"
#include "src/Screens/Movie/MovieScreen.h"
#include "src/Screens/Movie/bindings/Bindings.h"

void BindMovieScreen(Script::Module& module) {
    // Finish runs OnFinish, which destroys the screen, so a script should not go on using it
    // afterwards.
    module.Class<CMovieScreen, CScreenEx>("MovieScreen")
        .Method("Finish", &CMovieScreen::Finish)
        .Method("Precache", &CMovieScreen::Precache)
        .Method("Purge", &CMovieScreen::Purge)
        .Method("SetDuration", &CMovieScreen::SetDuration)
        .Method("TerminatesOnAnyKey", &CMovieScreen::TerminatesOnAnyKey)
        .Method("SetTerminatesOnAnyKey", &CMovieScreen::SetTerminatesOnAnyKey)
        .Method("FadesOutOnEnd", &CMovieScreen::FadesOutOnEnd)
        .Method("SetFadesOutOnEnd", &CMovieScreen::SetFadesOutOnEnd);
    module.Function("CreateMovieScreen", &QuorFramework::CreateManaged<CMovieScreen, const std::string&>);
}
