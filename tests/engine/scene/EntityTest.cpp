/*
 * Runs entities and their manager inside a started engine. Some tests build trees in Lua and
 * compare what the getters give as text; the others create native probes that append their
 * callbacks to one global list. A test acts, lets a frame or a bare manager update pass, then
 * takes the list and compares it in order, so the order of the callbacks is checked too. Creation
 * and destruction are both deferred: an entity is admitted by the manager's next update and
 * deleted by an update after it was marked.
 */
#include "engine/scene/Entity.h"

#include "engine/core/script/LuaVM.h"
#include "engine/core/script/Module.h"
#include "engine/scene/OwnedEntity.h"
#include "engine/scene/effectors/Effector.h"
#include "tests/support/Allocations.h"
#include "tests/support/TestEngine.h"

namespace QuorFramework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> g_events;

struct Probe : CEntity {
    explicit Probe(const char* name) { SetName(name); }
    void Update(float /*dt*/) override {
        Note("update");
        // The exchange empties the member before the call, so the hook runs once, and the function
        // stays alive as a temporary while it runs. The note comes first, so "update" stands
        // before whatever the hook causes.
        if (onUpdate) {
            std::exchange(onUpdate, nullptr)();
        }
    }
    void Render() override { Note("render"); }
    void OnFocusGained() override { Note("gained"); }
    void OnFocusLost() override { Note("lost"); }
    void OnDeleting() override { Note("deleting"); }
    void Note(const char* what) const { g_events.push_back(GetName() + " " + what); }

    std::function<void()> onUpdate;
};

struct EntityTest : Testing::TestEngine {
    EntityTest() {
        Start();
        // The list is global and outlives a fixture, so what an earlier test or the start has
        // logged must go.
        g_events.clear();
    }

    // A null parent leaves the new entity without one. That is no way to detach an entity later:
    // AttachTo with null keeps the present parent, as the cycle test shows.
    static Probe* Make(const char* name, CEntity* parent = nullptr) {
        Probe* probe = CreateManaged<Probe>(name);
        probe->AttachTo(parent);
        return probe;
    }

    static std::vector<std::string> Take() { return std::exchange(g_events, {}); }

    /// The names of the entities that the next frame draws.
    std::string Drawn() {
        // Events from before this frame would otherwise count as drawn.
        Take();
        Step();
        std::string names;
        for (const std::string& event : Take()) {
            // Only the first letter is kept, so probes in a drawing test need names that differ
            // there.
            names += event.ends_with("render") ? event.substr(0, 1) : "";
        }
        return names;
    }
};

TEST_F(EntityTest, ScreenValuesFollowTheParents) {
    Lua(R"(
        parent, child = CreateAutoRegisterEntity(), CreateAutoRegisterEntity()
        child:AttachTo(parent)
        parent:SetXY(100, 50); parent:SetScaleX(2); parent:SetZ(3); parent:SetLayer(4); parent:SetOpacity(0.5)
        child:SetXY(10, 0); child:SetZ(1); child:SetOpacity(1.5)
    )");
    // The child's x is scaled by its parent, 100 + 10 * 2 = 120, and the depths add up, 3 + 1 = 4.
    // Its opacity of 1.5 counts as 1, or the product would be 0.75 and not 0.5.
    EXPECT_EQ(Eval("child:GetScrX(), child:GetScrY(), child:GetScrZ(), child:GetLayer(), child:GetScrOpacity()"),
              "120 50 4 4 0.5");

    Lua("parent:SetAngle(math.pi / 2)");
    // A quarter turn takes the scaled offset (20, 0) to (0, 20), so y is 50 + 20.
    EXPECT_NEAR(Number("child:GetScrY()"), 70, 1e-4);
    Lua("child:SetScrXY(30, 40); child:SetScrX(35)");
    EXPECT_NEAR(Number("child:GetScrX()"), 35, 1e-4);
    EXPECT_NEAR(Number("child:GetScrY()"), 40, 1e-4);

    // A parent scaled to 0 puts every child position on one point, so no local position fits the
    // wanted one and the child keeps (1, 2).
    Lua("child:SetXY(1, 2); parent:SetScale(0); child:SetScrXY(500, 500)");
    EXPECT_EQ(Eval("child:GetX(), child:GetY()"), "1 2");
}

TEST_F(EntityTest, ATreeGetsNoCycleAndNoAbsurdDepth) {
    // The loop goes deeper only when an attachment succeeded, so depth stops at the limit of 500
    // while the other tries fail. Then root is refused its own descendant, itself, and a new
    // parent that would make the tree 501 deep.
    Lua(R"(
        local root = CreateAutoRegisterEntity()
        local last, depth = root, 1
        for _ = 1, 2000 do
            local entity = CreateAutoRegisterEntity()
            entity:AttachTo(last)
            if entity:GetParent() then last, depth = entity, depth + 1 end
        end
        root:AttachTo(last); root:AttachTo(root); root:AttachTo(CreateAutoRegisterEntity()); last:AttachTo(nil)
        note(depth, root:GetParent(), last:GetParent() ~= nil)
    )");

    EXPECT_THAT(TakeNotes(), ElementsAre("500 nil true"));
}

TEST_F(EntityTest, ANewEntityIsDrawnAtOnceAndADestroyedOneNoMore) {
    Probe* first = Make("a");
    Probe* second = Make("b");
    Step();
    EXPECT_THAT(Take(), ElementsAre("a render", "b render"));

    // All this happens in the middle of an update pass. The marked b is neither updated nor drawn
    // in that frame; c is drawn in it but first updated in the next, and cannot be found by name
    // until it is admitted. Adding c a second time gives it no second update.
    first->onUpdate = [&] {
        second->Destroy();
        Entities().AddEntity(Make("c", first));
        EXPECT_EQ(Entities().FindEntity("a.c"), nullptr);
    };
    Step();
    EXPECT_THAT(Take(), ElementsAre("a update", "a render", "c render"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("b deleting", "a update", "c update", "a render", "c render"));

    // SetActive(false) stops the updates of this entity alone, while Stop below also reaches its
    // child c.
    first->SetActive(false);
    Entities().Update(0);
    EXPECT_THAT(Take(), ElementsAre("c update"));
    first->Stop();
    Entities().Update(0);
    EXPECT_THAT(Take(), IsEmpty());
    Entities().DestroyEntityByName("a.c");
    Entities().Update(0);
    EXPECT_THAT(Take(), ElementsAre("c deleting"));

    // Marked while still waiting to be admitted: the pass after its admission deletes it.
    Make("d")->Destroy();
    Entities().Update(0);
    EXPECT_THAT(Take(), IsEmpty());
    Entities().Update(0);
    EXPECT_THAT(Take(), ElementsAre("d deleting"));
}

TEST_F(EntityTest, OnlyActiveEntitiesAreUpdatedHoweverTheirPlacesMove) {
    Probe* early = Make("a");
    early->SetActive(false);
    Probe* first = Make("b");
    Probe* second = Make("c");
    Probe* third = Make("d");
    Entities().Update(0);
    second->SetActive(false);
    first->Destroy();
    Entities().Update(0);
    // This pass deletes b and skips the inactive a and c, so d alone is updated.
    EXPECT_THAT(Take(), ElementsAre("b deleting", "d update"));

    // The sweep has moved c and d up into b's place.
    second->SetActive(true);
    third->SetActive(false);
    early->SetActive(true);
    Entities().Update(0);
    EXPECT_THAT(Take(), ElementsAre("a update", "c update"));
}

TEST_F(EntityTest, DrawingGoesByLayerThenDepthAndHeedsHiding) {
    Probe* a = Make("a");
    Probe* b = Make("b", a);
    Probe* c = Make("c");
    Probe* d = Make("d");
    a->SetLayer(1);
    b->SetZ(-100);
    c->SetZ(50);
    d->SetZ(50);
    // Layers come first: b takes layer 1 from a, so both follow c and d in spite of b's depth of
    // -100. The equal depths of c and d leave them in the order of creation.
    EXPECT_EQ(Drawn(), "cdba");

    b->Detach();
    EXPECT_EQ(Drawn(), "bcda");
    b->AttachTo(a);
    a->SetVisible(false);
    // SetVisible(false) hides a alone. Hide, below, reaches b as well, and b stays hidden after it
    // is detached.
    EXPECT_EQ(Drawn(), "cdb");
    a->Hide();
    b->Detach();
    EXPECT_EQ(Drawn(), "cd");
}

TEST_F(EntityTest, TheFocusReturnsToWhoeverIsBelow) {
    Probe* a = Make("a");
    Probe* b = Make("b");
    Entities().Update(0);
    // An inactive entity logs no update, which keeps the expected lists short, but it can still
    // get the focus.
    a->SetActive(false);
    for (Probe* probe : {b, a, b, b}) {
        Entities().SetFocusTo(probe);
    }
    Take();

    Entities().ReleaseFocus(b);
    // Other requests of b are still waiting, so releasing one hands the focus from b back to b.
    EXPECT_THAT(Take(), ElementsAre("b lost", "b gained"));
    b->Destroy();
    Entities().Update(0);
    // Destruction drops all that b still had waiting, and a is told before b is deleted.
    EXPECT_THAT(Take(), ElementsAre("a gained", "b deleting"));
    Entities().ReleaseFocus(a);
    EXPECT_EQ(Entities().GetFocused(), nullptr);
}

TEST_F(EntityTest, OnlyEffectorsGoWithDestroyEffectors) {
    Probe* parent = Make("a");
    Probe* child = Make("b", parent);
    // A handle turns false when its entity is deleted, so it may be asked afterwards, unlike a
    // plain pointer.
    const Orvane::Handle<CEntity> effector = CreateManaged<CEffector>();
    effector->AttachTo(parent);

    parent->DestroyEffectors();
    Run(0.1f);
    EXPECT_FALSE(effector);
    EXPECT_THAT(parent->GetChildren(), ElementsAre(child));

    parent->DestroyChildren();
    // The child is detached and marked at once but deleted only by a later update, so it can still
    // be read here.
    EXPECT_FALSE(child->IsAlive() || child->GetParent());
}

TEST_F(EntityTest, ACallOnADeletedEntityIsAScriptError) {
    Lua("entity = CreateAutoRegisterEntity(); entity:Destroy()");
    Run(0.1f);

    EXPECT_THAT(ErrorOf("entity:SetX(1)"), HasSubstr("CEntity:SetX: called on deleted CAutoRegisterEntity"));
    EXPECT_THAT(ErrorOf("CreateAutoRegisterEntity():AttachTo(entity)"), HasSubstr("got (deleted CAutoRegisterEntity)"));
}

TEST_F(EntityTest, AScriptsOwnEntityLivesWhileItIsReferredToOrAttached) {
    Orvane::LuaVM::Instance().Bind([](Script::Module& module) {
        module.Function("Loose", []() -> std::unique_ptr<CEntity> { return std::make_unique<Probe>("l"); });
    });
    const auto collect = [&] {
        Lua("collectgarbage(); collectgarbage()");
        Run(0.1f);
        return CCountBase::GetLiveCount();
    };

    Lua("parent, child = CreateAutoRegisterEntity(), CreateAutoRegisterEntity(); kept = Loose(); Loose():Show()");
    Lua("local attached = Loose(); attached.mark = 7; attached:AttachTo(parent); child:AttachTo(attached)");
    // Left are parent, child, kept and the attached one, which no variable holds any more. The
    // Loose() that was only shown is collected.
    EXPECT_EQ(collect(), 4);
    EXPECT_EQ(Eval("child:GetParent().mark"), "7");

    Lua("parent:Destroy()");
    Step();
    // Destroying parent takes the attached entity and child along; kept remains.
    EXPECT_EQ(collect(), 1);

    Lua("Loose():AttachTo(kept)");
}

TEST_F(EntityTest, AnEntityThatAnotherOwnsLeavesTheListsWithIt) {
    struct Owner : CEntity {
        OwnedEntity<Probe> part;
    };
    Probe* below = Make("a");
    auto* owner = CreateManaged<Owner>();
    Probe* part = Make("p");
    Step();
    owner->part = Own(part);
    // Ownership can be taken once; a second try gives null.
    EXPECT_EQ(Own(part), nullptr);
    Entities().AddEntity(part);
    Entities().SetFocusTo(below);
    Entities().SetFocusTo(part);
    Take();

    owner->Destroy();
    Step();

    // The part goes as a member of its owner, without a call to OnDeleting, and leaves no update,
    // drawing or focus behind.
    EXPECT_THAT(Take(), ElementsAre("a gained", "a update", "a render"));
}

TEST_F(EntityTest, ACrowdIsSweptInOrderWithItsFocusCalls) {
    constexpr size_t kCrowd = 10000;
    Probe* parent = Make("parent");
    std::vector<Probe*> crowd(kCrowd);
    std::generate(crowd.begin(), crowd.end(), [&] { return Make("child", parent); });
    // Going backwards puts the first child on top, so each deletion in order passes the focus to
    // the next child.
    std::for_each(crowd.rbegin(), crowd.rend(), [&](Probe* probe) { Entities().SetFocusTo(probe); });
    Step();
    Take();

    parent->Destroy();
    Step();

    const auto events = Take();
    // One deletion of the parent, 10000 of children and 9999 focus calls, as the last child has
    // nobody below it. The assertion also guards the slice of four below.
    ASSERT_EQ(events.size(), 2 * kCrowd);
    EXPECT_THAT(std::vector(events.begin(), events.begin() + 4),
                ElementsAre("parent deleting", "child gained", "child deleting", "child gained"));
    EXPECT_EQ(CCountBase::GetLiveCount(), 0);
}

// Entities come and go while no frame is drawn, as while the window is away: once the first round has shown how many
// there are, nothing the manager keeps grows.
TEST_F(EntityTest, ChurnWithoutDrawingNeedsNoMoreMemory) {
    constexpr int kRounds = 50;
    constexpr int kEntities = 500;
    std::vector<CEntity*> entities(kEntities);
    const auto round = [&] {
        for (auto& entity : entities) {
            entity = CreateManaged<CEntity>();
        }
        GetEngine()->GetEntityManager().Update(0);
        for (CEntity* entity : entities) {
            entity->Destroy();
        }
        GetEngine()->GetEntityManager().Update(0);
    };
    // This round is not counted: it lets the containers reach the size that 500 entities need.
    round();
    EXPECT_EQ(Testing::CountAllocations([&] {
                  for (int i = 0; i < kRounds; ++i) {
                      round();
                  }
              }),
              0);
}

}  // namespace
}  // namespace QuorFramework
