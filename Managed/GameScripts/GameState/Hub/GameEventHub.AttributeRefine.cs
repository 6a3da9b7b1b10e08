// The hub's state of the attribute refine screen: the refine record (three stored values, three
// rolled values, the accept flag), the state list of (id, value) records and the player's privilege
// level; the refine-result event (the rolled values and whether they were kept) is
// AttributeRefineResult of the event table. Made anew at every reset with the workbench records.
// Nothing from the server fills the record, the state list or the privilege level yet, and nothing
// raises the result event.
using System.Collections.Generic;

namespace GameScripts.GameState
{
    public class RefineRecord
    {
        public const int ValueCount = 3;

        public int[] stored = new int[ValueCount];
        public int[] rolled = new int[ValueCount];
        public bool acceptFlag;

        public bool HasStoredValues()
        {
            foreach (int value in stored)
                if (value != 0)
                    return true;
            return false;
        }
    }

    public partial class GameEventHub
    {
        RefineRecord refineRecordMade;
        public RefineRecord refineRecord { get { return Made(ref refineRecordMade); } set { refineRecordMade = value; } }
        public List<KeyedCount> stateRecords = new List<KeyedCount>();
        public int privilegeLevel;

        // The value of the first record with the id; -1 when there is none.
        public int GetStateById(int id) { return FindCount(stateRecords, id); }

        void ResetAttributeRefine()
        {
            refineRecordMade = null;
            stateRecords = new List<KeyedCount>();
            privilegeLevel = 0;
        }
    }
}
