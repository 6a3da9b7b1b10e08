// The town's world map object: the signpost's tap asks it to open at the current quest's copy
// (-1: none); it opens the copy map window, which shows the chapters with their open copies.
using GameScripts.Screens.Windows;
using TarnuEngine;

namespace GameScripts.Screens.Town
{
    public class WorldMapOpener : MonoBehaviour
    {
        public const string NoStackText = "World map: no window stack on the interface root for the copy map";

        public string mapWindow = "ui/windows/copy map";
        // The copy the map was last opened at.
        public int lastCopy = -1;

        public void OpenForCopy(int copy)
        {
            lastCopy = copy;
            WindowStack stack = WindowStack.FindOnRoot();
            if (stack == null)
            {
                Debug.LogWarningMessage(NoStackText);
                return;
            }
            stack.OpenWindow(mapWindow);
        }
    }
}
