#pragma once

#include <string>

#include "src/Base/Screen/QuestionListener.h"
#include "src/Base/Screen/ScreenEx.h"

/// The main menu, which scripts fill. It fades in when it is made, and when it gets the focus back while hidden.
class CMenuScreen : public CScreenEx, public CQuestionListener {
public:
    explicit CMenuScreen(const std::string& name);

    void OnFocusGained() override;
    /// Scripts hear of neither.
    void OnButtonMouseEnter(const std::string& name) override;
    void OnButtonMouseLeave(const std::string& /*name*/) override {}
};
