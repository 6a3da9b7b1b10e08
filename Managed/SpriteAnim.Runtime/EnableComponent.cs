// A request to switch one component of a state on or off.
namespace SpriteAnim
{
    public class EnableComponent
    {
        public int componentIndex;
        public bool enable;
    }
}
