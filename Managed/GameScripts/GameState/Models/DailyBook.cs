// The day's book of the enter-game snapshot: its entries (field 13), its list (field 21) and the
// player's daily value (player field 22).
using System.Collections.Generic;
using socket_struct;

namespace GameScripts.GameState
{
    public class DailyBook
    {
        public readonly List<StructKeyValue> entries = new List<StructKeyValue>();
        public List<StructKeyValue> list = new List<StructKeyValue>();
        public long value;

        // Starts the book anew: no entries.
        public void Rebuild() { entries.Clear(); }

        // The entries become copies of the list's records; an absent list loads none.
        public void Load(List<StructKeyValue> loaded)
        {
            if (loaded == null)
                return;
            foreach (StructKeyValue entry in loaded)
                if (entry != null)
                    entries.Add(new StructKeyValue { Field1 = entry.Field1, Field2 = entry.Field2 });
        }
    }
}
