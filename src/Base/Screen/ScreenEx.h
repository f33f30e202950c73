#pragma once

#include <string>

#include "engine/widgets/ButtonListener.h"
#include "src/Base/Screen/ScreenEntity.h"
#include "src/Base/Screen/ScreenExDelegate.h"
#include "src/Base/Timer/Timer.h"

class CAnimExEntity;

/// The screen that scripts fill: it has a timer, listens to its buttons and reports once that it has finished.
/// It hands itself to the entity manager.
class CScreenEx : public CScreenEntity, public QuorFramework::CButtonListener {
public:
    explicit CScreenEx(const std::string& name);

    void Update(float dt) override;
    /// ScreenShow, with the hook before it.
    void Show() override;
    void ScreenDestroy() override;
    /// A screen that has not finished by now still reports it, but without OnFinish.
    void OnDeleting() override;
    void OnButtonMouseEnter(const std::string& name) override;
    void OnButtonMouseLeave(const std::string& name) override;

    /// Only the first call acts.
    void Finish();
    Timer& GetTimer() { return m_timer; }
    void SetDelegate(CScreenExDelegate* delegate) { m_delegate = delegate; }

    /// A new child that shows the whole texture, centred.
    CAnimExEntity* CreateAnimation(const std::string& textureName);
    /// A new child with its own copy of an animation of the resource script.
    CAnimExEntity* CreateAnimationByRef(const std::string& animationName);
    /// Hands the entity to the manager, and attaches it.
    void AttachElement(CEntity& entity);

protected:
    virtual void OnShow() {}
    virtual void OnFinish() {}

private:
    void ReportFinish();

    Timer m_timer;
    Orvane::Handle<CScreenExDelegate> m_delegate;
    bool m_finished = false;
};
