// Two numbers that an interface script collects.
namespace GameScripts.GameData
{
    public class IntPair
    {
        public int first;
        public int second;
    }
}
