#pragma once

#include <string>

class Timer;

// Without a timer these take the current screen's, and are lost with it; with no screen current, the global one.

void DelayScriptFunctionCall(const std::string& functionName, float delay, Timer* timer);
void DelayScriptDoString(const std::string& code, float delay, Timer* timer);

void DelayGlobalScriptDoString(const std::string& code, float delay);
