// The server's latest notice text and whether it is new to the player.
using System;

namespace GameScripts.GameData
{
    public class ServerNoticeText
    {
        string text = string.Empty;
        bool hasNew;

        public event Action Changed;

        public string Text { get { return text; } set { text = value; } }
        public bool HasNew { get { return hasNew; } set { hasNew = value; } }

        public void Reset()
        {
            hasNew = false;
            text = string.Empty;
        }

        public void SetText(string newText)
        {
            hasNew = true;
            text = newText;
            Action handlers = Changed;
            if (handlers != null)
                handlers();
        }
    }
}
