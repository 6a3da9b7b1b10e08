// A one-field holder for any object.
namespace GameScripts.GameData
{
    public class ObjectHolder
    {
        public object value;

        public object Value { get { return value; } set { this.value = value; } }
    }
}
