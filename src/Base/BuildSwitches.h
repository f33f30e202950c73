#pragma once

// What kind of build this is. Scripts ask for each of these.

inline constexpr bool kCustomerBuild = true;
inline constexpr bool kSurveyBuild = false;
inline constexpr bool kDebugMode = false;
inline constexpr bool kDebugTasksMode = false;
