/*
 * Walks a game object's components once and gathers their effect units in that order, skipping
 * components that yield none.
 */
#include "Runtime/Audio/AudioFilterUnits.h"

#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"

namespace AudioFilterUnits
{
std::vector<AudioKit::DSP*> Collect(Tarnu::GameObject& gameObject, bool create)
{
    std::vector<AudioKit::DSP*> units;
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        if (AudioFilter* filter = dynamic_cast<AudioFilter*>(gameObject.GetComponentAtIndex(i)))
        {
            if (AudioKit::DSP* unit = create ? AudioFilterUnit::Get(*filter) : filter->GetUnit())
                units.push_back(unit);
            // A built-in filter is finished here even without a unit, so it is not tested as a
            // behaviour.
            continue;
        }
        // Only real script behaviours (a stand-in may carry their class id).
        MonoBehaviour* behaviour = dynamic_cast<MonoBehaviour*>(gameObject.GetComponentAtIndex(i));
        if (behaviour == nullptr)
            continue;
        void* unit = create ? behaviour->GetAudioFilterDSP() : behaviour->GetExistingAudioFilterDSP();
        // Null is normal here, for instance when create is false and no unit was made yet.
        if (unit != nullptr)
            units.push_back(static_cast<AudioKit::DSP*>(unit));
    }
    return units;
}
}
