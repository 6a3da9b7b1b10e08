// The client's copy of a time-limited server event: its display text, its times, whether it runs
// now (server clock), the two entry lists of its detail record, and two named entry lists.
using System;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;

namespace GameScripts.GameData
{
    // An entry of the detail record's lists.
    public class TimedEventEntry
    {
        public int id;
    }

    // The event's first server record: a name, a value and its start and end in seconds.
    public class TimedEventBase
    {
        public string name = string.Empty;
        public int valueA;
        public int startSeconds;
        public int endSeconds;
    }

    // The event's second server record: a name, a value, start, end and close in milliseconds,
    // and two entry lists.
    public class TimedEventDetail
    {
        public string name = string.Empty;
        public int value;
        public long startMs;
        public long endMs;
        public long closeMs;
        public List<TimedEventEntry> firstEntries = new List<TimedEventEntry>();
        public List<TimedEventEntry> secondEntries = new List<TimedEventEntry>();
    }

    public class ServerTimedRecord
    {
        public const string TextPrefix = "Event: ";
        public const string FirstListKey = "first";
        public const string SecondListKey = "second";

        public string textPrefix = TextPrefix;
        public string displayText = string.Empty;
        public TimedEventDetail detailRecord;
        public TimedEventBase baseRecord;
        public TimedEventEntry matchedEntry;
        public Dictionary<string, List<TimedEventEntry>> namedLists = new Dictionary<string, List<TimedEventEntry>>();
        public int valueA, startSeconds, endSeconds;
        // The server's second value of the event (message 22002).
        public int valueB;
        public int detailValue;
        public bool active, detailActive, detailOpen, flagD;

        readonly Func<long> serverTimeMs;

        public ServerTimedRecord() : this(GameEventHub.GetServerTimeMs) {}

        public ServerTimedRecord(Func<long> serverTimeMs) { this.serverTimeMs = serverTimeMs; }

        public Dictionary<string, List<TimedEventEntry>> NamedLists { get { return namedLists; } set { namedLists = value; } }

        // Active strictly between start and end.
        public bool Apply(TimedEventBase record)
        {
            baseRecord = record;
            valueA = record.valueA;
            startSeconds = record.startSeconds;
            endSeconds = record.endSeconds;
            displayText = textPrefix + record.name;
            long now = serverTimeMs() / 1000;
            active = now > startSeconds && now < endSeconds;
            return active;
        }

        public bool ResetFlags()
        {
            detailActive = false;
            detailOpen = false;
            flagD = true;
            return true;
        }

        // Each key gets its own new list.
        public void ApplyDetail(TimedEventDetail record)
        {
            detailRecord = record;
            displayText = textPrefix + record.name;
            detailValue = record.value;
            long now = serverTimeMs();
            detailActive = record.startMs < now && now < record.endMs;
            detailOpen = record.closeMs > now;
            ClearNamedLists();
            namedLists[FirstListKey] = new List<TimedEventEntry>();
            namedLists[SecondListKey] = new List<TimedEventEntry>();
        }

        public void SetNamedLists(List<TimedEventEntry> first, List<TimedEventEntry> second)
        {
            ClearNamedLists();
            namedLists[FirstListKey] = first;
            namedLists[SecondListKey] = second;
        }

        // Each text is a comma-separated list of entry ids (pieces that are no number are skipped);
        // the first becomes the first named list, the second the second.
        public void ApplyTexts(string first, string second) { SetNamedLists(EntriesOf(first), EntriesOf(second)); }

        static List<TimedEventEntry> EntriesOf(string text)
        {
            var entries = new List<TimedEventEntry>();
            foreach (string piece in (text ?? "").Split(new[] { ',' }, StringSplitOptions.RemoveEmptyEntries))
            {
                int id;
                if (int.TryParse(piece.Trim(), NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out id))
                    entries.Add(new TimedEventEntry { id = id });
            }
            return entries;
        }

        public void ClearNamedLists()
        {
            if (namedLists != null)
                namedLists.Clear();
        }

        // The entries replace their matches in the detail record's list of the kind: kind 1 its
        // first list, kind 2 its second.
        public void ReplaceEntries(int type, IEnumerable<TimedEventEntry> entries)
        {
            List<TimedEventEntry> list = ListOfType(type);
            if (list == null)
                return;
            foreach (TimedEventEntry entry in entries)
                ReplaceEntry(type, entry, list);
        }

        List<TimedEventEntry> ListOfType(int type)
        {
            if (detailRecord == null)
                return null;
            return type == 1 ? detailRecord.firstEntries : type == 2 ? detailRecord.secondEntries : null;
        }

        // The last element with the entry's id is replaced: removed, and the entry appended. An
        // entry without a match changes nothing (an earlier match is not replaced again).
        public void ReplaceEntry(int type, TimedEventEntry entry, List<TimedEventEntry> list)
        {
            TimedEventEntry match = null;
            foreach (TimedEventEntry element in list)
                if (element.id == entry.id)
                    match = element;
            List<TimedEventEntry> own = ListOfType(type);
            if (match == null || own == null)
                return;
            matchedEntry = match;
            own.Remove(match);
            own.Add(entry);
        }
    }
}
