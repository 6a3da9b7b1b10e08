/*
 * Keeps the logging that OffsetPtr::Set needs out of the header's template code.
 */
#include "Runtime/Animation/Lathrik/CoreTypes.h"

#include "Runtime/Utilities/Log.h"

namespace lathrik
{
void ReportOffsetOutOfRange()
{
    LogErrorString("A Lathrik structure points farther than an offset pointer reaches; the pointer is left null");
}
}
