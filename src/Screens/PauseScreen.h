#pragma once

#include "engine/core/base/Handle.h"
#include "src/Base/Screen/QuestionListener.h"
#include "src/Base/Screen/ScreenEx.h"

/// Dims the game until a key is pressed, and then answers "SetPaused". Losing the focus ends it without an answer.
class CPauseScreen : public CScreenEx {
public:
    /// The owner may be null.
    explicit CPauseScreen(CQuestionListener* owner);

    void Update(float dt) override;
    void Render() override;
    void OnFocusGained() override;
    void OnFocusLost() override;

private:
    void AddDimmer();
    void AddMouseBlocker();

    Orvane::Handle<CQuestionListener> m_owner;
    bool m_lostFocus = false;
};
