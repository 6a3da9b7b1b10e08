// The result of the ExlColumnIndex100 lookups.
namespace GameScripts.Tables
{
    public class ExlTripleResult
    {
        public int first;
        public int second;
        public int third;
    }
}
