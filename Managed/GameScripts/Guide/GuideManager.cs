// The guide's record of which interface window opened last, told by the window stack. Held by
// Singleton<GuideManager>.
namespace GameScripts.Guide
{
    public class GuideManager
    {
        public string lastOpenedWindow = "";
        public int openedWindows;

        public void OnWindowOpened(string windowName)
        {
            lastOpenedWindow = windowName;
            openedWindows++;
        }
    }
}
