// A notice dialog whose text ends with a list written out as text, its entries joined by a fixed
// separator.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.GameData.Popups
{
    public static class ListNotice
    {
        public const string EntrySeparator = ", ";

        // The dialog itself: (text, title, parent, vertical offset); tests replace it.
        public static Action<string, string, GameObject, int> showDialog = (text, title, parent, offset) => OverlayRequests.ShowMessage(text, title, parent, offset);

        public static void Show(string title, string text, GameObject parent, IEnumerable list, int offset)
        {
            showDialog(text + FormatList(list), title, parent, offset);
        }

        // Null entries write as empty texts; a null list as nothing.
        public static string FormatList(IEnumerable list)
        {
            var texts = new List<string>();
            if (list != null)
                foreach (object entry in list)
                    texts.Add(Convert.ToString(entry, CultureInfo.InvariantCulture) ?? "");
            return string.Join(EntrySeparator, texts.ToArray());
        }
    }
}
