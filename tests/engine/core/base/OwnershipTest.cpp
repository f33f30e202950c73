/*
 * Checks the rules between counted pointers, weak handles and lists of handles: who deletes an
 * object, and what the others see once it is gone.
 */
#include <gmock/gmock.h>

#include "engine/core/base/HandleList.h"
#include "engine/core/base/Pointer.h"

namespace Orvane {
namespace {

struct Thing : CRefCounter {
    bool IsOwnedByCount() const override { return ownedByCount; }
    bool ownedByCount = true;
};

TEST(OwnershipTest, TheLastPointerDeletesItsObject) {
    CPointer<Thing> first = new Thing;
    const Handle<Thing> handle = first.Get();
    CPointer<CRefCounter> second = first.Get();
    // Assigning the object that is already held must leave the count at 2, one for each pointer.
    first = first.Get();
    EXPECT_EQ(handle->GetCount(), 2);

    first.Reset();
    EXPECT_TRUE(handle);
    second.Reset();
    EXPECT_FALSE(handle);
}

TEST(OwnershipTest, ACountNeitherDeletesNorOutlivesWhatHasAnotherOwner) {
    auto owner = std::make_unique<Thing>();
    owner->ownedByCount = false;
    // The count falls to zero here, yet the object stays because IsOwnedByCount() is false; owner
    // would otherwise delete it a second time.
    CPointer<Thing>(owner.get()).Reset();

    const CPointer<Thing> kept = owner.get();
    EXPECT_TRUE(kept);
    owner.reset();
    EXPECT_FALSE(kept);
}

TEST(OwnershipTest, AListMayBeChangedWhileItIsWalked) {
    Thing first, removed, last, added;
    auto dying = std::make_unique<Thing>();
    HandleList<Thing> list;
    for (Thing* thing : {&first, dying.get(), &removed, &last}) {
        list.Add(thing);
    }

    std::vector<Thing*> visited;
    // The first pass destroys one entry, removes another and appends 100 times, which may move the
    // list's storage. The walk must skip both lost entries and not reach the ones added meanwhile.
    for (Thing* thing : list) {
        visited.push_back(thing);
        dying.reset();
        list.Remove(&removed);
        for (int i = 0; i < 100; ++i) {
            list.Add(&added);
        }
    }

    EXPECT_THAT(visited, testing::ElementsAre(&first, &last));
    EXPECT_EQ(list.Last(), &added);
    EXPECT_FALSE(list.Contains(&removed));
}

}  // namespace
}  // namespace Orvane
