/*
 * Declares the binding functions for the movie and logo screens.
 */
#pragma once

namespace Script {
class Module;
}

void BindMovieScreen(Script::Module& module);
void BindLogoScreen(Script::Module& module);
