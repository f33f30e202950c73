/*
 * Declares the functions that register the widgets with a script module, one function for each
 * kind of widget.
 */
#pragma once

namespace Script {
class Module;
}

void BindGUIControl(Script::Module& module);
void BindSlider(Script::Module& module);
void BindCheckBox(Script::Module& module);
void BindProgressBar(Script::Module& module);
void BindTextField(Script::Module& module);
void BindTextEntity(Script::Module& module);
void BindButtonEntity(Script::Module& module);
