/*
 * Draws a bar whose fill is stretched to the current progress inside the margins, with the frame
 * picture laid over it.
 */
#include "engine/widgets/ProgressBar.h"

#include "engine/widgets/ControlPictures.h"

namespace Orvane {

void CProgressBar::SetBackgroundTexture(const std::string& name) {
    m_background = LoadControlPicture(name);
}

void CProgressBar::SetProgressTexture(const std::string& name) {
    m_fill = LoadControlPicture(name);
}

void CProgressBar::Render() {
    const Rect& rect = GetRect();
    // In a rectangle 210 wide, with a horizontal margin of 5 and a progress of 0.5, the fill is
    // 0.5 * 200 = 100 wide.
    StretchOver(m_fill.get(), {rect.x + m_horizontalMargin, rect.y + m_verticalMargin,
                               m_progress * (rect.width - 2 * m_horizontalMargin), rect.height - 2 * m_verticalMargin});
    StretchOver(m_background.get(), rect);
}

}  // namespace Orvane
