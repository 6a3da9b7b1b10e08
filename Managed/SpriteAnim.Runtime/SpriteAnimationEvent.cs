// A script message sent to the animated game object when playback passes the event's frame.
using System;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace SpriteAnim
{
    [Serializable]
    public class SpriteAnimationEvent
    {
        // An authoring tag, and an object parameter the receiver may read.
        public string tag = "";
        public Object objectParameter;
        public string functionName = "";
        public int intParameter;
        public float floatParameter;
        public string stringParameter = "";
        public float time;
        public int frame;
        public int sendOptions = 1;
    }
}
