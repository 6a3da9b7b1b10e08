// The legacy animation component; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    public class Animation : Behaviour
    {
        public Animation() {}
    }
}
