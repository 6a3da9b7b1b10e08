// The pending records of the last bonus-state answer (10503): a kind and a state each (Field1 and
// Field2), state 0 meaning pending. The answer's handler replaces the list and raises
// PendingListChanged with it.
using System.Collections.Generic;
using socket_struct;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public List<StructKeyValue> pendingRecords = new List<StructKeyValue>();

        public static int CountPending(List<StructKeyValue> records)
        {
            int count = 0;
            if (records != null)
                foreach (StructKeyValue record in records)
                    if (record != null && record.Field2 == 0)
                        count++;
            return count;
        }
    }
}
