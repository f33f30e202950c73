/*
 * Declares the functions that register the media entities with a script module.
 */
#pragma once

namespace Script {
class Module;
}

void BindSoundEntity(Script::Module& module);
void BindMusicEntity(Script::Module& module);
void BindMovieEntity(Script::Module& module);
void BindFlashEntity(Script::Module& module);
