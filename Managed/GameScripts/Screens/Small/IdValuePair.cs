// One (id, value) pair read from a configuration table.
namespace GameScripts.Screens.Small
{
    public struct IdValuePair
    {
        public int id;
        public int value;

        public IdValuePair(int id, int value)
        {
            this.id = id;
            this.value = value;
        }
    }
}
