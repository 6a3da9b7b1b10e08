// A name, a counter and a 64-bit value kept together by other scripts.
namespace GameScripts.Screens.Small
{
    public class ValueHolder
    {
        public string name = "";
        public int counter;
        public long value;

        public ValueHolder(long value) { this.value = value; }
    }
}
