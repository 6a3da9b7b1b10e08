// The last server message passed to the catalog (10223, 10224), kept until the copy data reads it.
namespace GameScripts.GameData.Copies
{
    public partial class GameCopyCatalog
    {
        public object lastReceived;
    }
}
