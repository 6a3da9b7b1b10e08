/*
 * Binds a family's references to the parts of the one shared context, which must therefore outlive
 * the family.
 */
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

WorldFamily::WorldFamily(WorldContext& context)
    : m_Db(context.db), m_Store(context.store), m_Tables(context.tables), m_Settings(context.settings),
      m_Sessions(context.sessions), m_Replies(context.replies), m_Context(context), m_Routes(context.routes)
{
}

WorldFamily::~WorldFamily() = default;

} // namespace gameserver
