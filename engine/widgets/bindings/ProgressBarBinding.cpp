/*
 * Exposes the progress bar to scripts, with its progress, margins and textures.
 */
#include "engine/core/script/Module.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/bindings/Bindings.h"

using namespace Orvane;

void BindProgressBar(Script::Module& module) {
    module.Class<CProgressBar, CGUIControl>("ProgressBar")
        .Method("GetProgress", &CProgressBar::GetProgress)
        .Method("SetProgress", &CProgressBar::SetProgress)
        .Method("GetVerticalMargin", &CProgressBar::GetVerticalMargin)
        .Method("SetVerticalMargin", &CProgressBar::SetVerticalMargin)
        .Method("GetHorizontalMargin", &CProgressBar::GetHorizontalMargin)
        .Method("SetHorizontalMargin", &CProgressBar::SetHorizontalMargin)
        .Method("SetBackgroundTexture", &CProgressBar::SetBackgroundTexture)
        .Method("SetProgressTexture", &CProgressBar::SetProgressTexture);
    // The new bar is returned in a unique_ptr, so ownership goes to the receiver. The slider and
    // the check box are made through CreateManaged instead.
    module.Function("CreateProgressBar", [] { return std::make_unique<CProgressBar>(); });
}
