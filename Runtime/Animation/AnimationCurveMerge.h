#pragma once
// Writing a float curve into one component of a vector or rotation curve, so that the existing
// components and the new one each keep their shapes (the clip's SetCurve on transforms).

#include "Runtime/Math/AnimationCurve.h"

// Component 0 also takes the float curve's wrap modes. Rotations are not normalised.
template<class T>
void MergeFloatComponent(const AnimationCurve& source, int component, AnimationCurveTpl<T>& destination);

// Cuts [start, stop] out of source into destination, key times shifted by -start; false (destination
// untouched) for fewer than two keys or a cut shorter than 0.001 s inside the keys.
template<class T>
bool ExtractRange(const AnimationCurveTpl<T>& source, AnimationCurveTpl<T>& destination, float start, float stop);
