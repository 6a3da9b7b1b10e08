#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

WorldFamily::WorldFamily(World& world)
    : m_World(world), m_Replies(world.m_Replies), m_Sessions(world.m_Sessions), m_Db(world.m_Db), m_Store(world.m_Store),
      m_Tables(world.m_Tables), m_Settings(world.m_Settings), m_Battles(world.m_Battles), m_Rooms(world.m_Rooms),
      m_WarFields(world.m_WarFields), m_Draws(world.m_Draws), m_Transcript(world.m_Transcript)
{
}

WorldFamily::~WorldFamily() = default;

} // namespace gameserver
