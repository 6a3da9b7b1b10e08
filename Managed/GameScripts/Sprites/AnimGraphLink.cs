// One outgoing link of a graph node: the node it leads to, how long the source state must have run
// before it can be taken, whether it may cut the source short, and the cross-fade it gives the
// target. Its layout rectangle is stored as four floats (the formatter cannot carry the engine's).
using System;
using TarnuEngine;

namespace GameScripts.Sprites
{
    [Serializable]
    public class AnimGraphLink
    {
        public AnimGraphNode target;
        public float minTime;
        public bool interruptible = true;
        public float fadeTime;
        [NonSerialized] public Rect rect = new Rect(0, 0, 10, 10);
        public float rectX, rectY, rectWidth = 10, rectHeight = 10;

        public void StoreRect()
        {
            rectX = rect.XGetter();
            rectY = rect.YGetter();
            rectWidth = rect.WidthGetter();
            rectHeight = rect.HeightGetter();
        }

        public void RestoreRect() { rect = new Rect(rectX, rectY, rectWidth, rectHeight); }
    }
}
