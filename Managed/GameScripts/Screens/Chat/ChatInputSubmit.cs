// The chat window's message field: its submit (Return) sends the line on the window's channel.
using TarnuEngine;

namespace GameScripts.Screens.Chat
{
    public class ChatInputSubmit : MonoBehaviour
    {
        public ChatWindow window;

        void OnSubmit()
        {
            if (window != null)
                window.Send();
        }
    }
}
