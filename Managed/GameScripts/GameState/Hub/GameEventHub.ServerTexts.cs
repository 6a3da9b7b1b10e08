// Notices of short server messages: a message-table text (server id + 10000) filled with the
// server's arguments, or one of the two texts of a code. A text that is missing, or that wants
// more arguments than came, shows the arguments themselves.
using System;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Tables;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public const int ServerTextBase = 10000;

        public static void ShowServerText(string lead, int serverTextId, List<string> args)
        {
            string pattern = ExlTableSet.MessageTable != null ? ExlTableSet.LookupText(serverTextId + ServerTextBase) : null;
            var values = new List<string>();
            if (!string.IsNullOrEmpty(lead))
                values.Add(lead);
            if (args != null)
                values.AddRange(args);
            RaiseNoticeFallback(0, FormatServerText(pattern, values.ToArray()), NoticeKind);
        }

        static string FormatServerText(string pattern, string[] values)
        {
            if (pattern != null && values.Length == 0)
                return pattern;
            if (pattern != null)
            {
                try
                {
                    return string.Format(CultureInfo.InvariantCulture, pattern, values);
                }
                catch (FormatException)
                {
                    HubLog.Warning("A server text wants more than its " + values.Length + " arguments: \"" + pattern + "\"");
                }
            }
            return string.Join(" ", values);
        }

        // The primary (variant 1 or more) or secondary text of the first row of the code; nothing
        // when no row has the code.
        public static void ShowCodeText(int code, int variant)
        {
            ExlTable table = ExlTableSet.CodeTextTable;
            for (int i = 0; table != null && i < table.RowCount; i++)
            {
                ExlRow_kx row = table.GetRowAt(i);
                int rowCode;
                if (!TryNumber(CellText(row, ExlColumnIndex065.textCode), out rowCode) || rowCode != code)
                    continue;
                RaiseNoticeFallback(0, CellText(row, variant >= 1 ? ExlColumnIndex065.codeTextPrimary : ExlColumnIndex065.codeTextSecondary), NoticeKind);
                Hub.InvokeSignal196();
                return;
            }
        }
    }
}
