/*
 * Posts notifications from Lua and checks who hears them, in which order, and how long the objects
 * involved live. Observers are registered with a function, a name and an object, where an empty
 * name or a nil object matches anything.
 */
#include "engine/core/notifications/NotificationCenter.h"

#include "engine/core/script/LuaVM.h"
#include "engine/scene/EntityManager.h"
#include "engine/widgets/GUIControl.h"
#include "tests/support/TestEngine.h"

namespace Orvane {
namespace {

using testing::ElementsAre;

struct NotificationCenterTest : Testing::TestEngine {
    NotificationCenterTest() {
        Start();
        LuaVM::Instance().SetGlobal("control", QuorFramework::CreateManaged<CGUIControl>());
        // Observe() creates a global function called label, because a script observer is
        // registered by function name. It notes what it hears and leaves the latest notification
        // in kept, which the lifetime test reads later.
        Lua(R"(
            function Observe(label, name, object)
                _G[label] = function(notification) note(label, notification:GetName()); kept = notification end
                NotificationCenter:AddObserver(label, name, object)
            end
        )");
    }
};

TEST_F(NotificationCenterTest, ObserversHearWhatTheyAskedForInTheirOrder) {
    // The post with an empty name reaches nobody. "Out" carries no object and so passes by "own".
    // "Lit" matches all four observers in order of registration; the one whose function does not
    // exist costs one script error and does not stop the rest.
    Lua(R"(
        Observe("all", "", nil)
        NotificationCenter:AddObserver("Missing", "Lit", control)
        Observe("named", "Lit", nil)
        Observe("own", "", control)

        NotificationCenter:PostNotification("", control)
        NotificationCenter:PostNotification("Out", nil)
        NotificationCenter:PostNotification("Lit", control)
    )");

    EXPECT_THAT(TakeNotes(), ElementsAre("all Out", "all Lit", "named Lit", "own Lit"));
    EXPECT_EQ(TakeScriptErrors().size(), 1U);
}

TEST_F(NotificationCenterTest, ANotificationNeitherDeletesAnEntityNorOutlivesIt) {
    Lua("Observe('own', '', control); NotificationCenter:PostNotification('First', control)");
    Lua("kept = nil; collectgarbage(); NotificationCenter:PostNotification('Second', control); collectgarbage()");
    EXPECT_EQ(Eval("kept:GetObject() == control"), "true");

    // kept still holds "Second" when its object is destroyed, and must then give nil for it.
    // "Third" has no object, so the observer of control does not replace kept.
    Lua("control:Destroy()");
    Run(0.1f);
    Lua("NotificationCenter:PostNotification('Third', nil)");

    EXPECT_EQ(Eval("kept:GetName(), kept:GetObject()"), "Second nil");
}

TEST_F(NotificationCenterTest, ANativeObserverIsRemovedByItsTargetEvenDuringADelivery) {
    struct Observer : CInvocationArg<CNotification*> {
        const CRefCounter* GetTarget() const override { return this; }
        void Invoke(CNotification* /*notification*/) override {
            // Removing itself drops the centre's hold on the observer in the middle of its own
            // call. A count above zero afterwards shows that the delivery keeps it alive until
            // Invoke returns. The second post then reaches only the script observer, which was not
            // skipped in the first.
            CNotificationCenterImpl::Instance().RemoveObserver(this);
            CallScriptFunction("note", "native", GetCount() > 0);
        }
    };
    CNotificationCenterImpl::Instance().AddObserver(CNotificationCenter::Invocation(new Observer), "", nullptr);

    Lua("Observe('script', '', nil); for i = 1, 2 do NotificationCenter:PostNotification('Lit') end");

    EXPECT_THAT(TakeNotes(), ElementsAre("native true", "script Lit", "script Lit"));
}

}  // namespace
}  // namespace Orvane
