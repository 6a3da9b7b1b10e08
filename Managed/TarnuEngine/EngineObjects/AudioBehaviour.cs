// The base of the audio components; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    public class AudioBehaviour : Behaviour
    {
        public AudioBehaviour() {}
    }
}
