// Where the player returns to: the three values of the player record's return record.
namespace GameScripts.GameData
{
    public class ReturnPoint
    {
        public int valueA, valueB, valueC;

        public void Set(int a, int b, int c)
        {
            valueA = a;
            valueB = b;
            valueC = c;
        }
    }
}
