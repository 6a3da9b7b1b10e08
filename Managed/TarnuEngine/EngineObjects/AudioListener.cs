// The component whose game object hears the scene; its script filters run on the whole mix.
namespace TarnuEngine
{
    /// <summary>The component that hears the scene's sounds, like a microphone at its game object.</summary>
    public sealed class AudioListener : AudioBehaviour
    {
        /// <summary>Does nothing: components are created by the engine, not with new.</summary>
        public AudioListener() {}
    }
}
