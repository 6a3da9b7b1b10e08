// The player's two battle roster slots, as the server writes them in one text (snapshot field 4,
// message 10219): "a,b,c[,d];a,b,c[,d]". Each load starts from two empty entries; a text of fewer
// than two parts leaves them empty, and a part that is not three or four numbers leaves its slot
// empty (logged).
using System;
using System.Globalization;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class BattleRosterEntry
    {
        // Three or four numbers; none for an empty entry.
        public int[] values = new int[0];

        public bool IsEmpty { get { return values.Length == 0; } }
    }

    public class BattleRoster
    {
        public const int SlotCount = 2;
        const string BadPartText = "Battle roster: the slot text '{0}' is not three or four numbers; the slot stays empty";

        public readonly BattleRosterEntry[] slots = { new BattleRosterEntry(), new BattleRosterEntry() };

        public void Load(string text)
        {
            for (int i = 0; i < SlotCount; i++)
                slots[i] = new BattleRosterEntry();
            string[] parts = (text ?? "").Split(new[] { ';' }, StringSplitOptions.RemoveEmptyEntries);
            if (parts.Length < SlotCount)
                return;
            for (int i = 0; i < SlotCount; i++)
            {
                int[] values = Numbers(parts[i]);
                if (values != null)
                    slots[i].values = values;
                else
                    PeerLog.Warning(BadPartText, string.Format(CultureInfo.InvariantCulture, BadPartText, parts[i]));
            }
        }

        static int[] Numbers(string part)
        {
            string[] pieces = part.Split(',');
            if (pieces.Length < 3 || pieces.Length > 4)
                return null;
            var values = new int[pieces.Length];
            for (int i = 0; i < pieces.Length; i++)
                if (!int.TryParse(pieces[i].Trim(), NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out values[i]))
                    return null;
            return values;
        }
    }
}
