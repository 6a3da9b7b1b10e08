// The scene the audio fixtures hear through: a listener with a recording filter behind it, the log
// lines of the test, and the objects it made, destroyed after each test.
using System.Collections.Generic;
using System.Runtime.InteropServices;
using NUnit.Framework;
using TarnuEngine;

namespace AudioTests
{
    public abstract class ListenerScene
    {
        [DllImport("__Internal")] protected static extern long TarnuTestHost_MixAudio(int blocks);

        protected readonly List<GameObject> m_Made = new List<GameObject>();
        protected List<string> m_Messages;
        protected Recorder m_Recorder;

        [SetUp]
        public void MakeListener()
        {
            m_Messages = new List<string>();
            Application.SetLogHandler((message, trace, type) => { lock (m_Messages) m_Messages.Add(message); });
            GameObject ears = Make("ears");
            ears.AddComponent("AudioListener");
            // Added after the listener: it goes onto the whole mix at once.
            m_Recorder = ears.AddComponentOfType<Recorder>();
        }

        [TearDown]
        public void DestroyMadeObjects()
        {
            Application.SetLogHandler(null);
            foreach (GameObject gameObject in m_Made)
                TarnuEngine.Object.DestroyImmediateDefault(gameObject);
            m_Made.Clear();
        }

        protected GameObject Make(string name)
        {
            var gameObject = new GameObject(name);
            m_Made.Add(gameObject);
            return gameObject;
        }
    }
}
