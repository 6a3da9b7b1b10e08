// How the chosen copy (valueC) is to be opened: 1 by the copy shortcut's button, 2 by a shortcut
// button of another screen before it hands over to the copy shortcut.
namespace GameScripts.GameData.Copies
{
    public partial class GameCopyCatalog
    {
        public int openMode;

        public bool IsCopyOpen(int copyId) { return IsOpen(copyId); }

        public void ChooseCopy(int copyId, int mode)
        {
            valueC = copyId;
            openMode = mode;
        }
    }
}
