// The window that the guide's prompts open once the main screen is up: its prefab name and its
// arguments (the second names the object then sent the tap message).
namespace GameScripts.GameState
{
    public class PendingWindow
    {
        public string windowName;
        public object[] arguments;

        public void Clear()
        {
            windowName = null;
            arguments = null;
        }
    }

    public partial class GameEventHub
    {
        PendingWindow pendingWindowMade;
        public PendingWindow pendingWindow { get { return Made(ref pendingWindowMade); } }
    }
}
