// The copy a quest screen picked for the copy portal to open (-1 = none).
namespace GameScripts.GameData.Copies
{
    public partial class GameCopyCatalog
    {
        public int selectedCopyId = -1;
    }
}
