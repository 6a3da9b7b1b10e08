#include "Runtime/Audio/AudioFilterUnits.h"

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"

namespace AudioFilterUnits
{
std::vector<AudioKit::DSP*> Collect(Tarnu::GameObject& gameObject, bool create)
{
    std::vector<AudioKit::DSP*> units;
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        // Only real script behaviours (a stand-in may carry their class id).
        MonoBehaviour* behaviour = dynamic_cast<MonoBehaviour*>(gameObject.GetComponentAtIndex(i));
        if (behaviour == nullptr)
            continue;
        void* unit = create ? behaviour->GetAudioFilterDSP() : behaviour->GetExistingAudioFilterDSP();
        if (unit != nullptr)
            units.push_back(static_cast<AudioKit::DSP*>(unit));
    }
    return units;
}
}
