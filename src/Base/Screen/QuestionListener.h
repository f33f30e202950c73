#pragma once

#include <string>

#include "engine/core/base/Trackable.h"

/// Hears the answer of a dialog, such as "Resume" or "EXIT_TO_MENU".
class CQuestionListener : public virtual Orvane::Trackable {
public:
    virtual void OnQuestionAnswer(const std::string& /*answer*/, int /*value*/) {}
    virtual void OnQuestionAnswerAlt(const std::string& /*answer*/, int /*value*/) {}
};
