/*
 * Edits the tree of mix groups: parent links, child lists, attached DSP units and volume. The
 * mutating methods hold the system's mutex, since release also rewrites the system's channel slots
 * and group list. The mutex is recursive because these methods call one another with it held.
 */
#include "Runtime/Audio/Kit/ChannelGroup.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Audio/Kit/ChannelSlot.h"
#include "Runtime/Audio/Kit/System.h"

namespace AudioKit
{
int ChannelGroup::release()
{
    std::lock_guard<std::recursive_mutex> lock(m_System->m_Mutex);
    if (this == m_System->m_Master)
        return kErrBadCommand;
    // Its channels and children move to the master; its units leave the network.
    for (ChannelSlot& slot : m_System->m_Slots)
    {
        if (slot.group == this)
            slot.group = m_System->m_Master;
    }
    // Walks a copy, because addGroup takes each child off its old parent's list while the loop
    // runs.
    for (ChannelGroup* child : std::vector<ChannelGroup*>(m_Children))
        m_System->m_Master->addGroup(child);
    // The units outlive the group; clearing the link keeps a later DSP::remove from reaching into
    // the deleted group.
    for (DSP* dsp : m_DSPs)
        dsp->m_Group = nullptr;
    m_System->DetachGroup(this);
    auto& groups = m_System->m_Groups;
    groups.erase(std::remove(groups.begin(), groups.end(), this), groups.end());
    delete this;
    return kOK;
}

int ChannelGroup::setVolume(float volume)
{
    if (!std::isfinite(volume))
        return kErrInvalidParam;
    std::lock_guard<std::recursive_mutex> lock(m_System->m_Mutex);
    m_Volume = std::max(0.0f, volume);
    return kOK;
}

int ChannelGroup::getVolume(float* volume)
{
    *volume = m_Volume;
    return kOK;
}

int ChannelGroup::addGroup(ChannelGroup* group)
{
    if (group == nullptr || group == this || group == m_System->m_Master)
        return kErrInvalidParam;
    std::lock_guard<std::recursive_mutex> lock(m_System->m_Mutex);
    for (ChannelGroup* up = this; up != nullptr; up = up->m_Parent)
    {
        if (up == group)
            return kErrInvalidParam; // would make a cycle
    }
    m_System->DetachGroup(group);
    group->m_Parent = this;
    m_Children.push_back(group);
    return kOK;
}

int ChannelGroup::getParentGroup(ChannelGroup** group)
{
    *group = m_Parent;
    return kOK;
}

int ChannelGroup::addDSP(DSP* dsp)
{
    if (dsp == nullptr)
        return kErrInvalidParam;
    std::lock_guard<std::recursive_mutex> lock(m_System->m_Mutex);
    // Leaving the old group first keeps a unit in one list at a time, even when it is added twice
    // to the same group.
    dsp->remove();
    dsp->m_Group = this;
    m_DSPs.push_back(dsp);
    return kOK;
}

int ChannelGroup::getName(std::string* name)
{
    *name = m_Name;
    return kOK;
}
}
