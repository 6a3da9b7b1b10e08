// The base of the audio components; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    /// <summary>The base of the audio components.</summary>
    public class AudioBehaviour : Behaviour
    {
        /// <summary>Does nothing: components are created by the engine, not with new.</summary>
        public AudioBehaviour() {}
    }
}
