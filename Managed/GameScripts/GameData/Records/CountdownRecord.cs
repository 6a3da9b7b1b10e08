// The time-limited event the server announces: id, title, start and end, and its limited entries.
// An entry (StructMallActivityItem) is read as: id (field 1), first count of takes (field 2),
// hours from the start (field 4) and second count of takes (field 5); -1 is "no limit".
using System;
using System.Collections.Generic;
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.GameData
{
    public class CountdownRecord
    {
        const long MsPerHour = 3600000;
        const int Unlimited = -1;

        public string label = string.Empty;
        public string titleText = string.Empty;
        public string startDateText = string.Empty;
        public string endDateText = string.Empty;
        public List<StructMallActivityItem> entries;
        public event Action<List<StructMallActivityItem>> changed;
        public bool openFlag;
        public bool changedFlag;
        public int eventId;
        public long startTimeMs;
        public long endTimeMs;

        // Milliseconds of server time; the hub's clock unless a caller gives another.
        readonly Func<long> serverTimeMs;

        public CountdownRecord() : this(GameEventHub.GetServerTimeMs) {}

        public CountdownRecord(Func<long> serverTimeMs) { this.serverTimeMs = serverTimeMs; }

        public void Set(int id, string title, string startText, string endText, long startMs, long endMs, List<StructMallActivityItem> list)
        {
            openFlag = changedFlag = true;
            eventId = id;
            titleText = title;
            startDateText = DatePart(startText);
            endDateText = DatePart(endText);
            startTimeMs = startMs;
            endTimeMs = endMs;
            entries = list;
            Raise(entries);
        }

        static string DatePart(string text) { return string.IsNullOrEmpty(text) ? string.Empty : text.Split(' ')[0]; }

        // Whole hours left (0 below one hour), or the seconds, zero or negative, once the time is
        // up. Computed in 64 bits and clamped to the int range.
        public int GetRemainingHours(StructMallActivityItem entry)
        {
            long deadline = entry.Field4 == Unlimited ? endTimeMs : startTimeMs + entry.Field4 * MsPerHour;
            long seconds = (deadline - serverTimeMs()) / 1000;
            long result = seconds <= 0 ? seconds : seconds / 3600;
            return (int)Math.Max(int.MinValue, Math.Min(int.MaxValue, result));
        }

        public List<StructMallActivityItem> GetAvailableEntries()
        {
            var result = new List<StructMallActivityItem>();
            if (entries != null)
                foreach (StructMallActivityItem entry in entries)
                    if (!IsUsedUp(entry.Field5) && !IsUsedUp(entry.Field2) && GetRemainingHours(entry) >= 0)
                        result.Add(entry);
            if (result.Count == 0)
                openFlag = changedFlag = false;
            return result;
        }

        static bool IsUsedUp(int count) { return count != Unlimited && count < 1; }

        // The server confirmed a take: the first entry of that id with a count left loses one
        // (first count before second).
        public void ConsumeEntry(int entryId)
        {
            if (entries != null)
                foreach (StructMallActivityItem entry in entries)
                {
                    if (entry.Field1 != entryId)
                        continue;
                    if (entry.Field2 > 0)
                    {
                        entry.Field2 -= 1;
                        break;
                    }
                    if (entry.Field5 > 0)
                    {
                        entry.Field5 -= 1;
                        break;
                    }
                }
            changedFlag = true;
            Raise(GetAvailableEntries());
        }

        void Raise(List<StructMallActivityItem> list)
        {
            Action<List<StructMallActivityItem>> handlers = changed;
            if (handlers != null)
                handlers(list);
        }

        public List<StructMallActivityItem> GetEntries() { return entries; }

        public void AddChangedHandler(Action<List<StructMallActivityItem>> handler) { changed += handler; }

        public void RemoveChangedHandler(Action<List<StructMallActivityItem>> handler) { changed -= handler; }

        public void ClearFlags() { openFlag = changedFlag = false; }

        public void Reset()
        {
            ClearFlags();
            eventId = 0;
            titleText = startDateText = endDateText = string.Empty;
            startTimeMs = endTimeMs = 0;
            if (entries != null)
                entries.Clear();
        }
    }
}
