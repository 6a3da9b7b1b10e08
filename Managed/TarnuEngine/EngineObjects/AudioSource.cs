// The audio source component; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    public class AudioSource : AudioBehaviour
    {
        public AudioSource() {}
    }
}
