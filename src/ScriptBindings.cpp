/*
 * Holds every binding function in one ordered table and hands them to the registry. The order
 * matters: BindMovieScreen stands before BindLogoScreen, and BindGameScreen before BindPanel and
 * BindInventory. A new class needs its function added here, below those of its bases, or scripts
 * will not know it.
 */
#include "src/ScriptBindings.h"

#include "engine/core/app/bindings/Bindings.h"
#include "engine/core/notifications/bindings/Bindings.h"
#include "engine/core/script/ScriptBindingRegistry.h"
#include "engine/core/services/bindings/Bindings.h"
#include "engine/media/bindings/Bindings.h"
#include "engine/scene/bindings/Bindings.h"
#include "engine/widgets/bindings/Bindings.h"
#include "src/Base/Screen/bindings/Bindings.h"
#include "src/Base/bindings/Bindings.h"
#include "src/Screens/Level/bindings/Bindings.h"
#include "src/Screens/Movie/bindings/Bindings.h"
#include "src/Screens/bindings/Bindings.h"

namespace {

/// A class comes after its bases.
constexpr Orvane::ScriptBindingRegistry::Binding kBindings[] = {
    // clang-format off
    &BindTimer,
    &BindAnimation,
    &BindRenderClipper,
    &BindEntity,
    &BindRegionEntity,
    &BindSprite,
    &BindCompositionElement,
    &BindCompositionSequence,
    &BindMouseHolder,
    &BindAnimationEffector,
    &BindAutoRegisterAnimationEffector,
    &BindTextureEffector,
    &BindAnimEntity,
    &BindGUIControl,
    &BindSlider,
    &BindCheckBox,
    &BindProgressBar,
    &BindTextField,
    &BindTextEntity,
    &BindButtonEntity,
    &BindScreenEntity,
    &BindScreenEx,
    &BindConsole,
    &BindMovieScreen,
    &BindLogoScreen,
    &BindScreenController,
    &BindMenuScreen,
    &BindCreditsScreen,
    &BindLoadScreen,
    &BindPlayersScreen,
    &BindPlayer,
    &BindGameScreen,
    &BindLevelScreen,
    &BindPanel,
    &BindTask,
    &BindInventory,
    &BindGameState,
    &BindPlayField,
    &BindGameObject,
    &BindSoundEntity,
    &BindMusicEntity,
    &BindParticleSystemEntity,
    &BindNotifications,
    &RegisterScriptAPI,
    &BindMovieEntity,
    &BindFlashEntity,
    &BindDesktopServices,
    &BindXMLDocument,
    // clang-format on
};

}  // namespace

// Call this once, since each call hands over the whole table again.
void QueueScriptBindings() {
    for (const auto binding : kBindings) {
        // Only the address is passed on; no binding runs in this loop, which has no module to give
        // it. Registering in table order is what carries the rule about bases over to the
        // registry.
        Orvane::ScriptBindingRegistry::Instance().Register(binding);
    }
}
