// A sound asset. Scripts may create clips whose samples they supply through the two callbacks,
// which the engine invokes by name.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>Receives the next samples of a script-made clip: fill data with them.</summary>
    public delegate void AudioClipReaderCallback(float[] data);
    /// <summary>Receives the new read position, in sample frames, of a script-made clip.</summary>
    public delegate void AudioClipPositionCallback(int position);

    /// <summary>A sound asset. Scripts may also create clips whose samples they supply through two callbacks.</summary>
    public sealed class AudioClip : Object
    {
        private AudioClipReaderCallback m_ReaderCallback;
        private AudioClipPositionCallback m_PositionCallback;

        /// <summary>Does nothing: clips are loaded, or made with CreateClip.</summary>
        public AudioClip() {}

        private event AudioClipReaderCallback ReaderCallback
        {
            add { m_ReaderCallback = (AudioClipReaderCallback)Delegate.Combine(m_ReaderCallback, value); }
            remove { m_ReaderCallback = (AudioClipReaderCallback)Delegate.Remove(m_ReaderCallback, value); }
        }

        private event AudioClipPositionCallback PositionCallback
        {
            add { m_PositionCallback = (AudioClipPositionCallback)Delegate.Combine(m_PositionCallback, value); }
            remove { m_PositionCallback = (AudioClipPositionCallback)Delegate.Remove(m_PositionCallback, value); }
        }

        /// <summary>The clip's length in seconds.</summary>
        public extern float length { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The clip's length in sample frames.</summary>
        public extern int samples { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The number of channels.</summary>
        public extern int channels { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The sample rate in hertz.</summary>
        public extern int frequency { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>Whether the clip's data is ready to be played.</summary>
        public extern bool isReadyToPlay { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>Fills data with the clip's samples from the offset on (data.Length / channels sample frames).</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void GetData(float[] data, int offsetSamples);
        /// <summary>Writes the samples of data into the clip from the offset on (data.Length / channels sample frames).</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SetData(float[] data, int offsetSamples);

        /// <summary>Creates a clip of the name, length in sample frames, channels and sample rate; threeD makes it a positioned sound, stream plays it while it is read. A null name raises NullReferenceException.</summary>
        public static AudioClip CreateClip(string name, int lengthSamples, int channels, int frequency, bool threeD, bool stream)
        {
            return CreateClip(name, lengthSamples, channels, frequency, threeD, stream, null, null);
        }

        /// <summary>Creates a clip as the other forms do, whose samples the reader callback supplies.</summary>
        public static AudioClip CreateClip(string name, int lengthSamples, int channels, int frequency, bool threeD, bool stream,
                                           AudioClipReaderCallback reader)
        {
            return CreateClip(name, lengthSamples, channels, frequency, threeD, stream, reader, null);
        }

        /// <summary>Creates a clip as the other forms do, whose samples the reader callback supplies and whose read position the position callback receives.</summary>
        public static AudioClip CreateClip(string name, int lengthSamples, int channels, int frequency, bool threeD, bool stream,
                                           AudioClipReaderCallback reader, AudioClipPositionCallback position)
        {
            if (name == null)
                throw new NullReferenceException();
            AudioClip clip = Construct_Internal();
            if (reader != null)
                clip.ReaderCallback += reader;
            if (position != null)
                clip.PositionCallback += position;
            clip.Init_Internal(name, lengthSamples, channels, frequency, threeD, stream);
            return clip;
        }

        // Called by the engine by name.
        private void InvokePCMReaderCallback_Internal(float[] data)
        {
            if (m_ReaderCallback != null)
                m_ReaderCallback(data);
        }

        private void InvokePCMSetPositionCallback_Internal(int position)
        {
            if (m_PositionCallback != null)
                m_PositionCallback(position);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern AudioClip Construct_Internal();
        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Init_Internal(string name, int lengthSamples, int channels, int frequency, bool threeD, bool stream);
    }
}
