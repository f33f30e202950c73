/*
 * Exposes the text entity to scripts, with its text, font, colours, measures and clipping, and the
 * two functions that create one.
 */
#include "engine/core/script/Module.h"
#include "engine/widgets/TextEntity.h"
#include "engine/widgets/bindings/Bindings.h"

using namespace Orvane;

void BindTextEntity(Script::Module& module) {
    // GetWidth is registered for two methods: without an argument it is the entity's own width,
    // with a string the width of that string in the entity's font.
    module.Class<CTextEntity, CGUIControl, CRenderClipper>("CTextEntity")
        .Constructor<const std::string&>()
        .Method("SetFont",
                [](CTextEntity& text, const std::string& fontFile) {
                    // Goes through SetFont and not SetFontByName, so all three colours become the
                    // font's and the text changes colour at once.
                    text.SetFont(CResourceManager::Instance().GetFont(fontFile));
                })
        .Method("SetText", &CTextEntity::SetText)
        .Method("GetText", &CTextEntity::GetText)
        .Method("EnableClipping", &CTextEntity::EnableClipping)
        .Method("SetTextAlignment", &CTextEntity::SetTextAlignment)
        .Method("GetWidth", &CTextEntity::GetWidth)
        .Method("GetWidth", &CTextEntity::GetTextWidth)
        .Method("SetTracking", &CTextEntity::SetTracking)
        .Method("SetBorderSize", &CTextEntity::SetBorderSize)
        .Method("SetColor", &CTextEntity::SetColor)
        .Method("SetVisible", &CTextEntity::SetVisible)
        .Method("SetSpacing", &CTextEntity::SetSpacing)
        .Method("GetSpacing", &CTextEntity::GetSpacing)
        .Method("ExplodeText", &CTextEntity::ExplodeText)
        .Method("SetHighlightColor", &CTextEntity::SetHighlightColor);
    // These two take the font by name, which sets the normal colour only.
    module.Function("CreateTextEntity", &CreateTextEntity)
        .Function("CreateTextEntityWOLocalization", &CreateTextEntityWOLocalization);
}
