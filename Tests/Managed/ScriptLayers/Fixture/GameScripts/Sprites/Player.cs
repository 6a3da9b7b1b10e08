// In a folder the order leaves out.
namespace GameScripts.Sprites
{
    public class Player { }
}
