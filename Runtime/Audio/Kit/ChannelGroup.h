#pragma once
// A mix group: its channels and child groups are summed, run through its DSP units, scaled by its
// volume and added into its parent. A new group hangs under the master group.

#include <string>
#include <vector>

namespace AudioKit
{
class DSP;
class System;

class ChannelGroup
{
public:
    int release();
    int setVolume(float volume);
    int getVolume(float* volume);
    // Moves the group under this one.
    int addGroup(ChannelGroup* group);
    int getParentGroup(ChannelGroup** group);
    int addDSP(DSP* dsp);
    int getName(std::string* name);

private:
    friend class System;
    friend class DSP;
    ChannelGroup(System* system, const char* name) : m_System(system), m_Name(name != nullptr ? name : "") {}
    ~ChannelGroup() = default;

    System* m_System;
    std::string m_Name;
    float m_Volume = 1.0f;
    ChannelGroup* m_Parent = nullptr;
    std::vector<ChannelGroup*> m_Children;
    std::vector<DSP*> m_DSPs;
    std::vector<float> m_Buffer;
    // Whether the buffer holds only zeros: a block leaves a group that nothing wrote into alone.
    bool m_Silent = true;
};
}
