/*
 * Receives a screen's finish and its destruction; both handlers do nothing unless overridden.
 */
#pragma once

#include "engine/core/base/Trackable.h"

class CScreenEx;

class CScreenExDelegate : public virtual Orvane::Trackable {
public:
    virtual void ScreenDidFinish(CScreenEx* /*screen*/) {}
    virtual void ScreenWillBeDestroyed(CScreenEx* /*screen*/) {}
};
