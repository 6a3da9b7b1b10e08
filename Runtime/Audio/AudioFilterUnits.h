#pragma once
// The filter units a game object contributes to a mix, in component order: those of its built-in
// filter components and of its script behaviours with an audio filter method.

#include <vector>

#include "Runtime/Audio/Kit/DSP.h"

namespace Tarnu { class GameObject; }

namespace AudioFilterUnits
{
// With create, a component's unit is made on first use; else only existing ones are returned.
std::vector<AudioKit::DSP*> Collect(Tarnu::GameObject& gameObject, bool create);
}
