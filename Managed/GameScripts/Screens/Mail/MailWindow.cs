// The mail window: the player's letters as the server keeps them (12301, in the hub's mail list),
// one row each with its sender and subject, and the letter chosen read beside the list. The rows
// follow the hub's mail event while the window is open.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Mail
{
    public class MailWindow : MonoBehaviour
    {
        public const string RowPrefix = "letter ";

        public GameObject rowGrid;
        public GameObject rowPrefab;
        public UITextWidget senderText;
        public UITextWidget subjectText;
        public UITextWidget bodyText;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable()
        {
            Hub.MailListReceived += Build;
            Build(HeldLetters());
        }

        void OnDisable() { Hub.MailListReceived -= Build; }

        static List<StructMail> HeldLetters()
        {
            var letters = new List<StructMail>();
            ListHolder held = Hub.listG;
            if (held != null)
                foreach (object entry in held.list)
                    if (entry is StructMail)
                        letters.Add((StructMail)entry);
            return letters;
        }

        // Rows named by their place, in the server's order; the reading side is cleared.
        public void Build(List<StructMail> letters)
        {
            Read(null);
            if (rowGrid == null || rowPrefab == null)
                return;
            UIKitTools.DestroyChildrenImmediate(rowGrid.transform);
            int index = 0;
            foreach (StructMail letter in letters ?? new List<StructMail>())
            {
                if (letter == null)
                    continue;
                GameObject row = UIKitTools.AddChild(rowGrid, rowPrefab);
                row.name = RowPrefix + index.ToString("00", CultureInfo.InvariantCulture);
                index++;
                MailRow script = row.GetComponent<MailRow>();
                if (script != null)
                    script.Setup(this, letter);
            }
            UIGridLayout layout = rowGrid.GetComponent<UIGridLayout>();
            if (layout != null)
                layout.Reposition();
        }

        // The letter's sender, subject and text; none clears them.
        public void Read(StructMail letter)
        {
            WidgetSetters.Text(senderText, letter != null ? letter.Field2 : "");
            WidgetSetters.Text(subjectText, letter != null ? letter.Field3 : "");
            WidgetSetters.Text(bodyText, letter != null ? letter.Field4 : "");
        }
    }
}
