#pragma once

#include <string>

#include "engine/core/base/Trackable.h"

namespace QuorFramework {

class CFlashListener : public virtual Orvane::Trackable {
public:
    /// Once, when a playing movie is found stopped.
    virtual void OnMovieFinished() = 0;
    /// For every FSCommand of the movie.
    virtual void OnCommand(const std::string& command, const std::string& arguments) = 0;
};

}  // namespace QuorFramework
