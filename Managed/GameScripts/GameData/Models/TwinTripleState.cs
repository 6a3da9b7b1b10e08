// Two triples of numbers that two server messages push, and which of them came last (1 after the
// first kind, 0 after the second).
namespace GameScripts.GameData
{
    public class TwinTripleState
    {
        public int firstA, firstB, firstC;
        public int secondA, secondB, secondC;
        public int lastSet = 1;

        public void SetFirst(int a, int b, int c, int state)
        {
            lastSet = state;
            firstA = a;
            firstB = b;
            firstC = c;
        }

        public void SetSecond(int a, int b, int c, int state)
        {
            lastSet = state;
            secondA = a;
            secondB = b;
            secondC = c;
        }
    }
}
