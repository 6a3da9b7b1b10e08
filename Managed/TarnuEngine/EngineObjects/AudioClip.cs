// A sound asset. Scripts may create clips whose samples they supply through the two callbacks,
// which the engine invokes by name.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public delegate void AudioClipReaderCallback(float[] data);
    public delegate void AudioClipPositionCallback(int position);

    public sealed class AudioClip : Object
    {
        private AudioClipReaderCallback m_ReaderCallback;
        private AudioClipPositionCallback m_PositionCallback;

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

        public extern float length { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern int samples { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern int channels { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern int frequency { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern bool isReadyToPlay { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void GetData(float[] data, int offsetSamples);
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SetData(float[] data, int offsetSamples);

        public static AudioClip CreateClip(string name, int lengthSamples, int channels, int frequency, bool threeD, bool stream)
        {
            return CreateClip(name, lengthSamples, channels, frequency, threeD, stream, null, null);
        }

        public static AudioClip CreateClip(string name, int lengthSamples, int channels, int frequency, bool threeD, bool stream,
                                           AudioClipReaderCallback reader)
        {
            return CreateClip(name, lengthSamples, channels, frequency, threeD, stream, reader, null);
        }

        // The callbacks are registered before the native initialisation runs.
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
