/*
 * Declares one function for each group of scene classes offered to scripts; each registers its
 * classes in the module it is given.
 */
#pragma once

namespace Script {
/* A declaration is enough for the references below, so including this header does not bring in the
   script module's own. */
class Module;
}

void BindEntity(Script::Module& module);
void BindAnimation(Script::Module& module);
void BindRenderClipper(Script::Module& module);
void BindRegionEntity(Script::Module& module);
void BindSprite(Script::Module& module);
void BindCompositionElement(Script::Module& module);
void BindCompositionSequence(Script::Module& module);
void BindMouseHolder(Script::Module& module);
void BindAnimationEffector(Script::Module& module);
void BindAutoRegisterAnimationEffector(Script::Module& module);
void BindTextureEffector(Script::Module& module);
void BindAnimEntity(Script::Module& module);
void BindParticleSystemEntity(Script::Module& module);
