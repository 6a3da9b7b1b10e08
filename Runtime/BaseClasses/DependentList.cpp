/*
 * Maintains user links whose two ends each store the other's position. Removal fills the hole with
 * the last entry and corrects the position kept by that entry's partner, so nothing is searched
 * and the order of entries is not preserved.
 */
#include "Runtime/BaseClasses/DependentList.h"

#include <algorithm>

#include "Runtime/BaseClasses/MessageHandler.h"

void DependentListNode::Unlink()
{
    if (list == nullptr)
        return;
    // Uses the stored index, so the fields may be cleared only after the removal.
    list->RemoveAt(index);
    list = nullptr;
    index = -1;
}

void DependentList::AddUser(DependentListNode& node)
{
    // Must come before the size is read: the node may already be in this very list, and unlinking
    // it shortens the list by one.
    node.Unlink();
    node.list = this;
    node.index = static_cast<int32_t>(m_Entries.size());
    m_Entries.push_back(Entry{ &node, -1 });
}

void DependentList::AddMutual(DependentList& other)
{
    int32_t ownCount = static_cast<int32_t>(m_Entries.size());
    int32_t otherCount = static_cast<int32_t>(other.m_Entries.size());
    // Both counts were taken before either append: with 2 entries here and 5 in other, the new
    // entries store 5 and 2, each the position of its counterpart.
    m_Entries.push_back(Entry{ &other, otherCount });
    other.m_Entries.push_back(Entry{ this, ownCount });
}

// Removes this side only; the caller deals with the removed entry's partner. With 4 entries,
// RemoveAt(1) copies entry 3 to position 1, sets its partner's stored position to 1 and drops the
// last slot.
void DependentList::RemoveAt(int index)
{
    int last = static_cast<int>(m_Entries.size()) - 1;
    if (index < 0 || index > last)
        return;
    if (index != last)
    {
        Entry moved = m_Entries[last];
        m_Entries[index] = moved;
        if (moved.backIndex == -1)
            static_cast<DependentListNode*>(moved.partner)->index = index;
        else
            static_cast<DependentList*>(moved.partner)->m_Entries[moved.backIndex].backIndex = index;
    }
    m_Entries.pop_back();
}

void DependentList::ReleaseAll()
{
    for (size_t i = 0; i < m_Entries.size(); ++i)
    {
        const Entry& entry = m_Entries[i];
        if (entry.backIndex == -1)
        {
            DependentListNode* node = static_cast<DependentListNode*>(entry.partner);
            node->list = nullptr;
            node->index = -1;
        }
        else
            static_cast<DependentList*>(entry.partner)->RemoveAt(entry.backIndex);
    }
    // The entries stay in place until the loop ends, because removals in a partner list can still
    // update back positions stored here. Swapping with an empty array then releases the storage at
    // scope exit.
    dynamic_array<Entry> released(m_Entries.get_memory_label());
    m_Entries.swap(released);
}

void DependentList::NotifyUsers(const MessageDescriptor& message)
{
    int i = static_cast<int>(m_Entries.size()) - 1;
    while (i >= 0)
    {
        // Both partner kinds begin with their owner.
        Object* owner = *static_cast<Object**>(m_Entries[i].partner);
        MessageData data;
        SendMessageToObject(owner, message, data);
        // A handler may shrink the list: at i = 4, if only 2 entries remain, the walk continues at
        // min(3, 1) = 1 and not past the end.
        i = std::min(i - 1, static_cast<int>(m_Entries.size()) - 1);
    }
}
