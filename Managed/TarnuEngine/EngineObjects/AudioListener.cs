// The component whose game object hears the scene; its script filters run on the whole mix.
namespace TarnuEngine
{
    public sealed class AudioListener : AudioBehaviour
    {
        public AudioListener() {}
    }
}
