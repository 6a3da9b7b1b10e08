#include "Runtime/Animation/Motion.h"

Motion::Motion(MemoryLabel label, ObjectCreationMode mode)
    : NamedObject(label, mode), m_Dependents(this)
{
}

Motion::~Motion() { m_Dependents.ReleaseAll(); }
