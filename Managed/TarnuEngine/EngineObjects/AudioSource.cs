// The component that plays clips on a game object.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>Plays an audio clip at its game object's position, heard by the scene's audio listener.</summary>
    public class AudioSource : AudioBehaviour
    {
        /// <summary>Does nothing: components are created by the engine, not with new.</summary>
        public AudioSource() {}

        /// <summary>Sets the volume, from 0 to 1.</summary>
        public extern float volume { [MethodImpl(MethodImplOptions.InternalCall)] set; }
        /// <summary>The clip that Play plays.</summary>
        public extern AudioClip clip { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
        /// <summary>Whether the source is playing.</summary>
        public extern bool isPlaying { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>Sets whether the clip starts again when it ends.</summary>
        public extern bool loop { [MethodImpl(MethodImplOptions.InternalCall)] set; }
        /// <summary>Sets whether the source is silenced.</summary>
        public extern bool mute { [MethodImpl(MethodImplOptions.InternalCall)] set; }

        // The delay counts samples at 44100 Hz (deprecated: logs a warning when not 0).
        /// <summary>Plays the clip after a delay in samples at 44100 Hz (a delay other than 0 logs a warning).</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Play(ulong delay);
        /// <summary>Plays the clip from its start.</summary>
        public void Play() { Play(0); }

        /// <summary>Stops playing.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Stop();

        /// <summary>Plays a clip once beside whatever the source plays, its volume scaled.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void PlayOneShot(AudioClip clip, float volumeScale);
        /// <summary>Plays a clip once beside whatever the source plays.</summary>
        public void PlayOneShot(AudioClip clip) { PlayOneShot(clip, 1.0f); }
    }
}
