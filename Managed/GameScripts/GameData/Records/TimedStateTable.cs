// The server's countdown slots. Init reads a text "label;r,s,x,t;r,s,x" into slots 1 and 2 (four
// fields: remaining, state, unused, total; three: length, state, unused). The whole text is read
// before any slot is replaced, so a text with a bad number keeps the old slots.
using System;
using System.Globalization;

namespace GameScripts.GameData
{
    public class TimedStateTable
    {
        public static readonly int FirstSlot;
        public static readonly int SecondSlot;
        public static readonly int SlotCount;

        static TimedStateTable()
        {
            FirstSlot = 1;
            SecondSlot = 2;
            SlotCount = 40;
        }

        readonly TimedStateEntry[] slots = new TimedStateEntry[SlotCount];

        // False, with the slots unchanged, when a number of the text is not an integer.
        public bool Init(string text)
        {
            var first = new TimedStateEntry();
            var second = new TimedStateEntry();
            string[] parts = (text ?? string.Empty).Split(new[] { ';' }, StringSplitOptions.RemoveEmptyEntries);
            if (parts.Length >= 2 && (!ApplyEntry(parts[1], first) || (parts.Length > 2 && !ApplyEntry(parts[2], second))))
            {
                GameDataLog.Warning("Timed state text has a field that is not an integer: " + text);
                return false;
            }
            CreateEntries(first, second);
            return true;
        }

        public void CreateEntries(TimedStateEntry first, TimedStateEntry second)
        {
            slots[FirstSlot] = first;
            slots[SecondSlot] = second;
        }

        // A field count other than three or four leaves the entry as it is; false on a bad number.
        public static bool ApplyEntry(string entryText, TimedStateEntry entry)
        {
            string[] fields = entryText.Split(new[] { ',' }, StringSplitOptions.RemoveEmptyEntries);
            long time;
            int state;
            if (fields.Length != 3 && fields.Length != 4)
                return true;
            if (!ParseLong(fields[0], out time) || !int.TryParse(fields[1], NumberStyles.Integer, CultureInfo.InvariantCulture, out state))
                return false;
            if (fields.Length == 3)
            {
                entry.SetSimple(time, state);
                return true;
            }
            long total;
            if (!ParseLong(fields[3], out total))
                return false;
            entry.SetFull(time, state, total);
            return true;
        }

        static bool ParseLong(string text, out long value)
        {
            return long.TryParse(text, NumberStyles.Integer, CultureInfo.InvariantCulture, out value);
        }

        public TimedStateEntry Get(int slot) { return slot >= 0 && slot < SlotCount ? slots[slot] : null; }

        public void TickAll() { TickAll(TarnuEngine.Time.deltaTime); }

        public void TickAll(double deltaTime)
        {
            foreach (TimedStateEntry entry in slots)
                if (entry != null)
                    entry.Tick(deltaTime);
        }
    }
}
