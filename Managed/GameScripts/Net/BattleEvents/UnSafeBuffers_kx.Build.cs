// How a sender fills the status-effect event from an actor's list of status effects.
using System.Collections.Generic;

namespace GameScripts.Net
{
    public partial struct UnSafeBuffers_kx
    {
        // The first three present entries go to the slots in order; unused slots stay all zero.
        public static UnSafeBuffers_kx Build(long actorId, IEnumerable<UnSafeBuffer_kx?> entries)
        {
            var value = new UnSafeBuffers_kx { actorId = actorId };
            int slot = 0;
            if (entries != null)
            {
                foreach (UnSafeBuffer_kx? entry in entries)
                {
                    if (!entry.HasValue)
                        continue;
                    if (slot == 0)
                        value.buffer0 = entry.Value;
                    else if (slot == 1)
                        value.buffer1 = entry.Value;
                    else
                        value.buffer2 = entry.Value;
                    if (++slot == 3)
                        break;
                }
            }
            return value;
        }
    }
}
