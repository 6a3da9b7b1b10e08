// A copy the server reports passed, with its result (larger is better).
namespace GameScripts.GameData.Copies
{
    public class PassedCopyEntry
    {
        public int copyId;
        public int result;

        public PassedCopyEntry(int copyId, int result)
        {
            this.copyId = copyId;
            this.result = result;
        }
    }
}
