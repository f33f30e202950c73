#pragma once

#include <string>

#include "src/Screens/Movie/MovieScreen.h"

/// A movie screen that fades in over the first half of its duration, and out over the second.
class CLogoScreen : public CMovieScreen {
public:
    using CMovieScreen::CMovieScreen;

    /// Adds the picture, in the middle of the screen.
    void SetLogo(const std::string& textureName);

protected:
    /// Lays the fades over the duration that is left, so set that before Show.
    void OnShow() override;
};
