// One text of a reward list: each entry's name followed by a separator, the last by the end mark.
using System.Collections.Generic;
using System.Text;
using GameScripts.GameState;

namespace GameScripts.Screens.Common
{
    public static class ListTextJoiner
    {
        public const string Separator = ", ";
        public const string End = "";

        public static string Join(List<RewardEntry> entries)
        {
            if (entries == null)
                return "";
            var text = new StringBuilder();
            for (int i = 0; i < entries.Count; i++)
                text.Append(entries[i] != null ? entries[i].name : "").Append(i + 1 < entries.Count ? Separator : End);
            return text.ToString();
        }
    }
}
