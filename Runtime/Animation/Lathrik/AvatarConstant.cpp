/*
 * Tells human avatars from generic ones, testing each reference before following it.
 */
#include "Runtime/Animation/Lathrik/AvatarConstant.h"

namespace lathrik
{
bool IsHumanAvatar(const AvatarConstant& avatar)
{
    const Human* human = avatar.m_Human.Get();
    return human != nullptr && !human->m_Skeleton.IsNull() && human->m_Skeleton->m_Count > 0;
}
}
