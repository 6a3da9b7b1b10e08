// The two-line chat preview outside the window: the two newest history entries, each on a single-line
// chat line (line 1 the newest), refreshed on every hub text message.
using System.Collections;
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Chat
{
    public class ChatTicker : MonoBehaviour
    {
        public ChatLine[] lines;
        public GameObject unusedReference;
        public Component atlasHolder;
        public string text = "";
        public bool initialised;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable()
        {
            Hub.TextMessage += OnTextMessage;
            Refresh();
            if (initialised)
                return;
            ChatTextFormatter.Shared.Init(atlasHolder != null ? atlasHolder.GetComponent<UISpriteAtlas>() : null);
            initialised = true;
        }

        void OnDisable() { Hub.TextMessage -= OnTextMessage; }

        public void Refresh() { Rebuild(true); }

        public void OnTextMessage(int kind, string message, int value) { Rebuild(false); }

        void Rebuild(bool singleLine)
        {
            foreach (ChatLine line in lines)
            {
                line.Clear();
                if (singleLine)
                    line.multiLine = false;
            }
            ArrayList history = Hub.chatLog;
            int n = history.Count;
            if (n > 1)
            {
                ShowEntry(lines[1], history[n - 1] as ChatEntry);
                ShowEntry(lines[0], history[n - 2] as ChatEntry);
            }
            else if (n == 1)
                ShowEntry(lines[0], history[0] as ChatEntry);
        }

        public void ShowEntry(ChatLine line, ChatEntry entry)
        {
            ChatLineArgs args;
            if (entry != null && entry.message != null && ChatEntryText.Describe(entry.message, out args))
                args.SetUp(line);
        }
    }
}
