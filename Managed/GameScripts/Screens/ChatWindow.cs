// The chat window. Its limit on the chat history is shared with the hub's chat log.
using TarnuEngine;

namespace GameScripts.Screens
{
    public partial class ChatWindow : MonoBehaviour
    {
        public static int historyCap = 30;
    }
}
