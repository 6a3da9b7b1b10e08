// The game data models that GameEventHub creates and clears. Each has the constructor and the clear
// operation the hub calls; a model that server messages are passed to keeps the last one in
// lastReceived until the game data area that reads it gives it its members.
using System.Collections;
using System.Collections.Generic;

namespace GameScripts.GameState
{
    // The model messages 11701 to 11705 fill: its records (request 11704 sends the first one's value).
    public class ModelA { public readonly List<ModelARecord> records = new List<ModelARecord>(); public object lastReceived; }
    public class ModelARecord { public int value; }
    // The item model: the current item's 64-bit id, -1 for none.
    public class ModelB { public long itemId = -1; }
    public class ModelD { public object lastReceived; }
    public class ModelE { }
    public class ModelF { public bool flag; }
    // The guide prompt's record: its two shown flags and its current value (kept per account in the
    // preferences by the popup host).
    public class ModelG { public bool flagA; public bool flagB; public int value; public object lastReceived; }
    // mark: set to 1 by message 11004.
    public class ModelH { public object lastReceived; public int mark; }
    public class ModelI { public object lastReceived; }
    public class ModelJ { }
    public class ModelK { }
    public class ModelL { public object lastReceived; }
    public class ModelM { public object lastReceived; }
    public class ModelR { }
    // The ids that message 10236 adds.
    public class ModelS { public readonly List<int> values = new List<int>(); }
    public class ModelX { public object lastReceived; }

    public class ModelN
    {
        public string text = "";
        public object lastReceived;
        public void Clear() { text = ""; lastReceived = null; }
    }

    // A battle-side model the hub makes without running a constructor, then gives an empty text.
    public class ModelO
    {
        public string text;
        public bool flag;
        public void Clear() { flag = false; }
    }

    public class ModelT
    {
        public string text = "";
        public bool flag;
        public object lastReceived;
    }

    // Made without a constructor: its collection exists only once something fills it.
    public class ModelV
    {
        public List<object> entries;
        public void Clear()
        {
            if (entries != null)
                entries.Clear();
        }
    }

    public class ModelW
    {
        public const string FixedText = "modelW";
        public string textA = FixedText;
        public string textB = "";
    }

    // Shared by the whole program; its clear zeroes its three values.
    public class SharedModel
    {
        public int valueA;
        public int valueB;
        public long valueC;
        public void Clear() { valueA = 0; valueB = 0; valueC = 0; }
    }

    // The current dungeon record: the reset sets its first integer to 1 on creation.
    public class CurrentCopy
    {
        public int first;
        public int copyId;
    }

    // The player's levelled entries by id (the union skills among them), each as the server last
    // told it.
    public class EntryListModel
    {
        public readonly List<LevelEntry> entries = new List<LevelEntry>();
        public object lastReceived;

        // The told entry's id and level: its entry takes the level, or a new entry is added.
        public void Keep(socket_struct.SocketStruct078 told)
        {
            lastReceived = told;
            LevelEntry entry = Find(told.Field1);
            if (entry == null)
            {
                entry = new LevelEntry { id = told.Field1 };
                entries.Add(entry);
            }
            entry.level = told.Field2;
        }

        // None when the player has no entry of the id.
        public LevelEntry Find(int id)
        {
            foreach (LevelEntry entry in entries)
                if (entry != null && entry.id == id)
                    return entry;
            return null;
        }
    }

    // One of the player's levelled entries (the timed task's bonus among them).
    public class LevelEntry
    {
        public int id;
        public int level;
    }

    // Keeps lists by their key; the current key is the one the requests name.
    public class KeyedListModel
    {
        public int currentKey;
        public readonly Dictionary<int, IList> lists = new Dictionary<int, IList>();

        public void Keep(int key, IList list)
        {
            lists[key] = list;
        }
    }

    // A holder whose one field is a list; the hub's listG.
    public class ListHolder { public List<object> list = new List<object>(); public object lastReceived; }

    // Four 64-bit values.
    public class LongQuad { public long[] values = new long[4]; }

    // A contract holder whose one member is a list.
    public class ContractHolder { public List<object> list; }

    // Builds lists from the configuration tables; made without a constructor.
    public class ListBuilder
    {
        public List<int> ids;
        public void Rebuild()
        {
            if (ids == null)
                ids = new List<int>();
            ids.Clear();
        }
    }

    // Per-frame slot updater of the game scenes: updates every occupied slot.
    public class SceneTicker
    {
        public interface ISlot { void Tick(); }

        public static int SlotCount = 16;
        public readonly ISlot[] slots = new ISlot[SlotCount];

        public void Update()
        {
            foreach (ISlot slot in slots)
                if (slot != null)
                    slot.Tick();
        }
    }

    // One line of the hub's chat log.
    public class ChatEntry { public socket_struct.SocketStruct213 message; }

    public enum GlobalMessageType { }
    public enum Enum_XiLian_Type { }
}
