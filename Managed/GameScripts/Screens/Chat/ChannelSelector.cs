// The drop-down of the send channel: its label shows the channel, its options open and close.
using System.Collections.Generic;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Chat
{
    public class ChannelSelector : MonoBehaviour
    {
        public const float LabelWidth = 5f;
        public const int PrivateTextId = 23;

        public List<GameObject> options = new List<GameObject>();
        public UITextWidget label;
        public bool expanded;

        public void Toggle()
        {
            if (expanded)
                Collapse();
            else
                Expand();
        }

        public void Expand()
        {
            ShowOptions(true);
            expanded = true;
        }

        public void Collapse()
        {
            ShowOptions(false);
            expanded = false;
        }

        public void HideOptions() { ShowOptions(false); }

        void ShowOptions(bool active)
        {
            foreach (GameObject option in options)
                if (option != null)
                    option.SetActive(active);
        }

        public void SelectPrivateLabel()
        {
            SetLabel(ExlTableSet.LookupText(PrivateTextId));
            Collapse();
        }

        // The text cut to one line of the label.
        public void SetLabel(string text)
        {
            if (label == null)
                return;
            UIBitmapFont font = label.GetFont();
            label.SetText(font != null ? font.WrapText(text ?? "", LabelWidth, false, true) : text);
        }
    }
}
