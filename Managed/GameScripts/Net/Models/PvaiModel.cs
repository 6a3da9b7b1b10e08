// The client's state of the player-versus-AI mode: what the mode's messages and the enter-game
// snapshot deliver, the values the mode's screens keep, and the 15 events the screens subscribe to.
// Setters store before they raise, so a handler reads the new value. A list or message that is
// absent counts as empty.
using System.Collections;
using System.Collections.Generic;
using socket_struct;

namespace GameScripts.Net
{
    public class PvaiModel
    {
        public const int LogLimit = 4;

        public delegate void Room11115Handler(object a1, IList a2);
        public delegate void Room11103Handler(int a1, int a2);
        public delegate void Room11104Handler(object a1, int a2, int a3);
        public delegate void Room11106Handler(long a1);
        public delegate void Room11105Handler(long a1, long a2);
        public delegate void Room11107Handler(long a1, int a2);
        public delegate void Room11102Handler(int a1, object a2);
        public delegate void Reward11116Handler(int a1, long a2, int a3);
        public delegate void Room11108Handler(bool a1, long a2);
        public delegate void Log11201Handler(object a1);
        public delegate void LogsChangedHandler(List<StructPvaiLog> logs);
        public delegate void CountChangedHandler(int count);
        public delegate void PairChangedHandler(SocketStruct112 pair);
        public delegate void LogAddedHandler(S2CStructPvaiEnd end);

        public List<PvaiSlotWidget> slots = new List<PvaiSlotWidget>();
        public object heldObject;
        public List<StructReward> lastEndList;
        List<StructPvaiLog> logs;

        // Field-like events: adding and removing a handler never loses a concurrent subscription.
        public event Room11115Handler On11115;
        public event Room11103Handler On11103;
        public event Room11104Handler On11104;
        public event Room11106Handler On11106;
        public event Room11105Handler On11105;
        public event Room11107Handler On11107;
        public event Room11102Handler On11102;
        public event Reward11116Handler On11116;
        public event Room11108Handler On11108;
        public event Log11201Handler On11201;
        public event LogsChangedHandler LogsChanged;
        public event CountChangedHandler FirstCountChanged;
        public event CountChangedHandler SecondCountChanged;
        public event PairChangedHandler PairChanged;
        public event LogAddedHandler LogAdded;

        public int selectedIndex = -1;
        public bool firstFlag;
        public bool secondFlag;
        int firstCount;
        int pairSecond;
        int pairFirst;
        int secondCount;

        public List<StructPvaiLog> Logs { get { return logs; } }
        public int FirstCount { get { return firstCount; } }
        public int PairFirst { get { return pairFirst; } }
        public int PairSecond { get { return pairSecond; } }
        public int SecondCount { get { return secondCount; } }

        public void Raise11115(object a1, IList a2) { Room11115Handler e = On11115; if (e != null) e(a1, a2); }
        public void Raise11103(int a1, int a2) { Room11103Handler e = On11103; if (e != null) e(a1, a2); }
        public void Raise11104(object a1, int a2, int a3) { Room11104Handler e = On11104; if (e != null) e(a1, a2, a3); }
        public void Raise11106(long a1) { Room11106Handler e = On11106; if (e != null) e(a1); }
        public void Raise11105(long a1, long a2) { Room11105Handler e = On11105; if (e != null) e(a1, a2); }
        public void Raise11107(long a1, int a2) { Room11107Handler e = On11107; if (e != null) e(a1, a2); }
        public void Raise11102(int a1, object a2) { Room11102Handler e = On11102; if (e != null) e(a1, a2); }
        public void Raise11116(int a1, long a2, int a3) { Reward11116Handler e = On11116; if (e != null) e(a1, a2, a3); }
        public void Raise11108(bool a1, long a2) { Room11108Handler e = On11108; if (e != null) e(a1, a2); }
        public void Raise11201(object a1) { Log11201Handler e = On11201; if (e != null) e(a1); }

        // The first slot of the index, or null.
        public PvaiSlotWidget FindSlot(int index)
        {
            foreach (PvaiSlotWidget slot in slots)
                if (slot != null && slot.slotIndex == index)
                    return slot;
            return null;
        }

        // The server's logs come oldest first: the newest four are kept, newest first.
        public void SetLogs(List<StructPvaiLog> list)
        {
            logs = list ?? new List<StructPvaiLog>();
            if (logs.Count > LogLimit)
                logs.RemoveRange(0, logs.Count - LogLimit);
            logs.Reverse();
            LogsChangedHandler e = LogsChanged;
            if (e != null)
                e(logs);
        }

        public void SetFirstCount(int n)
        {
            firstCount = n;
            CountChangedHandler e = FirstCountChanged;
            if (e != null)
                e(n);
        }

        public void SetSecondCount(int n)
        {
            secondCount = n;
            CountChangedHandler e = SecondCountChanged;
            if (e != null)
                e(n);
        }

        public void SetPair(SocketStruct112 pair)
        {
            pairSecond = pair != null ? pair.Field2 : 0;
            pairFirst = pair != null ? pair.Field1 : 0;
            PairChangedHandler e = PairChanged;
            if (e != null)
                e(pair);
        }

        // A battle's end becomes the newest log; nothing happens before the first log list arrived.
        public void AddResult(S2CStructPvaiEnd end)
        {
            if (logs == null || end == null)
                return;
            logs.Insert(0, new StructPvaiLog { Field1 = end.Field1, Field3 = end.Field2, Field4 = end.Field3, Field5 = end.Field5 });
            if (logs.Count > LogLimit)
                logs.RemoveRange(LogLimit, logs.Count - LogLimit);
            lastEndList = end.Field4;
            LogAddedHandler e = LogAdded;
            if (e != null)
                e(end);
        }

        // The counts and the pair of the enter-game snapshot; an absent snapshot or pair gives zeros.
        public void LoadSnapshot(SocketStruct204 snapshot)
        {
            Reset();
            firstCount = snapshot != null ? snapshot.Field10 : 0;
            secondCount = snapshot != null ? snapshot.Field11 : 0;
            SocketStruct112 pair = snapshot != null ? snapshot.Field12 : null;
            pairFirst = pair != null ? pair.Field1 : 0;
            pairSecond = pair != null ? pair.Field2 : 0;
        }

        public void Reset()
        {
            firstFlag = false;
            secondFlag = false;
            slots.Clear();
            slots = new List<PvaiSlotWidget>();
        }
    }
}
