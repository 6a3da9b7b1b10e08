// The server's answer to a storage request: the request it answers (its five fields in field
// order), a value the screens do not read, the two item ids and two numbers.
namespace GameScripts.GameState
{
    public class StorageResultRecord
    {
        public readonly int[] request = { -1, -1, -1, -1, -1 };
        public int unused;
        public int firstItemId;
        public int secondItemId;
        public int firstNumber;
        public int secondNumber;
    }
}
