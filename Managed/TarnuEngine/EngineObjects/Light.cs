// The light component; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    public class Light : Behaviour
    {
        public Light() {}
    }
}
