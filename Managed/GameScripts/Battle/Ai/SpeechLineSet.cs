// The lines an actor says: the lines said from time to time (one pick every 10 s) and the event
// lines (one pick on an event, at most one pick in 10 s). Each list holds only its own kind of
// line and is picked against its own total (SpeechLine.Pick).
using System;
using System.Collections.Generic;
using GameScripts.Tables;

namespace GameScripts.Battle
{
    public class SpeechLineSet
    {
        public const long PickIntervalMs = 10000;
        public const int EventKind = 2;

        public readonly List<SpeechLine> lines = new List<SpeechLine>();
        public readonly List<SpeechLine> eventLines = new List<SpeechLine>();
        // Server milliseconds of the next periodic pick and of the end of the event cool-down.
        public long nextPickMs, nextEventMs;

        // Replaces the kind's list by the lines of the ids that have a row of that kind; ids without
        // a row are skipped. The first periodic pick comes one interval after loading.
        public void Load(int[] ids, ExlTable table, bool events, long nowMs)
        {
            List<SpeechLine> list = events ? eventLines : lines;
            list.Clear();
            if (events)
                nextEventMs = nowMs;
            else
                nextPickMs = nowMs + PickIntervalMs;
            if (ids == null || table == null)
                return;
            foreach (int id in ids)
            {
                SpeechLine line = id > 0 ? ConfigRecordCaches.Filled<SpeechLine>(table, id) : null;
                if (line != null && (line.lineKind == EventKind) == events)
                    list.Add(line);
            }
        }

        // The periodic line once its time has come (null before, or when the draw says nothing).
        public SpeechLine PickDue(long nowMs, Func<float, float> draw)
        {
            if (lines.Count == 0 || nowMs < nextPickMs)
                return null;
            nextPickMs = nowMs + PickIntervalMs;
            return SpeechLine.Pick(lines, draw);
        }

        // An event line unless the cool-down of the last event pick still runs.
        public SpeechLine PickEvent(long nowMs, Func<float, float> draw)
        {
            if (eventLines.Count == 0 || nowMs < nextEventMs)
                return null;
            nextEventMs = nowMs + PickIntervalMs;
            return SpeechLine.Pick(eventLines, draw);
        }
    }
}
