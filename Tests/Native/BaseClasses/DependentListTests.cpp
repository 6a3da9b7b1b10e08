/*
 * Tests a list whose entries and partners point at each other, so that either side can detach in
 * step with the other. A partner is either a node, which sits in at most one list, or another list
 * joined by a mutual entry. One helper checks the links from the list's side and is run after
 * random operations and after a notification. The last test sends a message to the users while one
 * of them unlinks itself.
 */
#include <memory>
#include <random>

#include "ObjectModelTestSupport.h"
#include "Runtime/BaseClasses/DependentList.h"

namespace
{
class DependentListTest : public ObjectModelTest {};

// Checks both invariants from the list's side.
void ExpectConsistent(const DependentList& list)
{
    for (size_t i = 0; i < list.size(); ++i)
    {
        const DependentList::Entry& entry = list[i];
        // A back index of -1 marks a node, which keeps its own list and index. Otherwise the
        // partner is a list, and the back index is the place of the matching entry there; the cast
        // below depends on this mark.
        if (entry.backIndex == -1)
        {
            auto* node = static_cast<const DependentListNode*>(entry.partner);
            ASSERT_EQ(&list, node->list);
            ASSERT_EQ(int(i), node->index);
        }
        else
        {
            auto* other = static_cast<const DependentList*>(entry.partner);
            // The range check comes first because the next lines index the other list with this
            // value.
            ASSERT_LT(size_t(entry.backIndex), other->size());
            ASSERT_EQ(&list, (*other)[entry.backIndex].partner);
            ASSERT_EQ(int(i), (*other)[entry.backIndex].backIndex);
        }
    }
}

TEST_F(DependentListTest, InvariantsHoldUnderRandomAddAndRemove)
{
    // A fixed seed makes the sequence of operations the same on each run, so a failure can be
    // repeated.
    std::mt19937 random(1234);
    std::vector<std::unique_ptr<DependentList>> lists;
    std::vector<std::unique_ptr<DependentListNode>> nodes;
    for (int i = 0; i < 6; ++i)
        lists.emplace_back(new DependentList());
    for (int i = 0; i < 20; ++i)
        nodes.emplace_back(new DependentListNode());

    for (int step = 0; step < 3000; ++step)
    {
        size_t which = random() % lists.size();
        DependentList& list = *lists[which];
        switch (random() % 8)
        {
            case 0: case 1: case 2: list.AddUser(*nodes[random() % nodes.size()]); break;
            // The offset is 1 to 5 for six lists, so a list is never joined to itself: from list
            // 5, offsets 1 and 5 lead to lists 0 and 4.
            case 3: list.AddMutual(*lists[(which + 1 + random() % (lists.size() - 1)) % lists.size()]); break;
            case 4: case 5: case 6: nodes[random() % nodes.size()]->Unlink(); break;
            // Releasing happens in about one step in 64, which gives the lists time to grow
            // between releases.
            case 7: if (random() % 8 == 0) list.ReleaseAll(); break;
        }
        for (auto& l : lists)
            ExpectConsistent(*l);
        for (auto& node : nodes)
        {
            // The same link seen from the node: a linked node is found at its index, and an
            // unlinked one has index -1.
            if (node->list != nullptr)
                ASSERT_EQ(node.get(), (*node->list)[node->index].partner);
            else
                ASSERT_EQ(-1, node->index);
        }
    }
}

TEST_F(DependentListTest, ReleaseAllDetachesEveryPartner)
{
    DependentList list, other;
    DependentListNode a, b;
    list.AddUser(a);
    list.AddMutual(other);
    list.AddUser(b);
    // The list held a, other and b; adding a elsewhere takes it out and leaves two entries. After
    // ReleaseAll, other keeps a alone, because its mutual entry goes too.
    other.AddUser(a); // moves a out of list
    EXPECT_EQ(2u, list.size());
    list.ReleaseAll();
    EXPECT_EQ(nullptr, b.list);
    EXPECT_EQ(-1, b.index);
    ASSERT_EQ(1u, other.size());
    EXPECT_EQ(&a, other[0].partner);
    EXPECT_EQ(0u, list.size());
}

TEST_F(DependentListTest, NotifyUsersSurvivesUsersLeaving)
{
    // Users are box colliders: "OnLayersChanged" reaches them through the collider's handler.
    // Notified last to first; the second notified user (index 1) unlinks itself when notified.
    Tarnu::GameObject* gameObject = NewBareGameObject("Users");
    // Static, like sLeaver, because the hook below captures nothing and still has to reach them.
    static std::vector<std::unique_ptr<DependentListNode>> sNodes;
    sNodes.clear();
    std::vector<Tarnu::Component*> colliders;
    DependentList list;
    for (int i = 0; i < 3; ++i)
    {
        colliders.push_back(AddComponent<FakeBoxCollider>(*gameObject));
        sNodes.emplace_back(new DependentListNode(colliders.back()));
        list.AddUser(*sNodes.back());
    }
    ClearEventLog();
    static Object* sLeaver;
    sLeaver = colliders[1];
    RecordedMessageHook() = [](Object* receiver) {
        if (receiver == sLeaver)
            sNodes[1]->Unlink();
    };
    list.NotifyUsers(kOnLayersChanged);
    // Cleared at once, so that messages sent during the cleanup do not run it.
    RecordedMessageHook() = nullptr;

    // All three users are expected once each. The middle one leaving during its own message must
    // neither skip the user at index 0 nor repeat one.
    std::vector<std::string> expected;
    for (int i : { 2, 1, 0 })
        expected.push_back("message:" + std::to_string(colliders[i]->GetInstanceID()) + ":OnLayersChanged:" + std::to_string(ClassID_Collider));
    EXPECT_EQ(expected, EventLog());
    EXPECT_EQ(2u, list.size());
    ExpectConsistent(list);
    // The nodes hold pointers to the colliders and, being static, would outlive them, so they go
    // before the colliders are deleted.
    sNodes.clear();
    list.ReleaseAll();
    for (Tarnu::Component* collider : colliders)
        DeleteObject(collider);
    DeleteObject(gameObject);
}
}
