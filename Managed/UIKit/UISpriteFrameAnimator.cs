// Plays the sprites of an image widget's atlas whose names begin with a prefix, in atlas order, one
// frame at a time, sizing the widget to each frame's pixels. A run that does not loop ends by
// destroying the object (a fire-and-forget effect, the default) or deactivating it; Reset starts
// another run.
using System.Collections.Generic;
using TarnuEngine;

namespace UIKit
{
    public class UISpriteFrameAnimator : MonoBehaviour
    {
        readonly List<string> frameNames = new List<string>();
        [SerializeField] UIImageWidget widget;
        [SerializeField] string namePrefix = "";
        bool namesBuilt;
        int frameIndex;
        float elapsed;
        [SerializeField] bool destroyWhenDone = true;
        [SerializeField] bool loop;
        [SerializeField] int frameRate = 30;

        public string GetPrefix() { return namePrefix; }

        public void SetPrefix(string value)
        {
            if (string.Equals(namePrefix, value, System.StringComparison.Ordinal))
                return;
            namePrefix = value;
            RebuildNames();
        }

        public int GetFrameRate() { return frameRate; }

        public void SetFrameRate(int value) { frameRate = value; }

        public IList<string> GetFrameNames() { return frameNames.AsReadOnly(); }

        public int GetFrameIndex() { return frameIndex; }

        public void SetLoop(bool value) { loop = value; }

        public void SetDestroyWhenDone(bool value) { destroyWhenDone = value; }

        // Back to the first frame, the object active again; invoked by name.
        public void Reset()
        {
            frameIndex = 0;
            GameObject holder = GameObjectGetter();
            if (!holder.activeSelf)
                holder.SetActiveRecursively(true);
            if (!namesBuilt)
                RebuildNames();
        }

        // Collects the names of the atlas's sprites that begin with the prefix (every sprite for an
        // empty prefix), in the atlas's order.
        public void RebuildNames()
        {
            if (widget == null)
                widget = GetComponent<UIImageWidget>();
            frameNames.Clear();
            UISpriteAtlas atlas = widget != null ? widget.GetAtlas() : null;
            if (atlas != null)
            {
                foreach (SpriteEntry entry in atlas.GetSpriteList())
                {
                    if (string.IsNullOrEmpty(namePrefix) ||
                        (entry.name != null && entry.name.StartsWith(namePrefix, System.StringComparison.Ordinal)))
                        frameNames.Add(entry.name);
                }
            }
            namesBuilt = true;
        }

        protected void Start()
        {
            if (!namesBuilt)
                RebuildNames();
        }

        protected void Update()
        {
            if (frameNames.Count <= 1 || !Application.isPlaying)
                return;
            FrameStep stepped = FrameStepping.Advance(ref elapsed, ref frameIndex, frameNames.Count, frameRate, Time.deltaTime);
            if (stepped == FrameStep.None)
                return;
            if (stepped == FrameStep.Wrapped && !loop)
            {
                if (destroyWhenDone)
                    Destroy(GameObjectGetter(), 0.0f);
                else
                    GameObjectGetter().SetActiveRecursively(false);
            }
            ShowFrame();
        }

        // The frame's sprite on the widget, the object sized to the sprite's pixels.
        void ShowFrame()
        {
            if (widget == null)
                return;
            widget.SetSpriteName(frameNames[frameIndex]);
            var texture = widget.GetMainTexture() as Texture2D;
            if (texture == null)
                return;
            Rect outer = widget.GetOuterUV();
            TransformGetter().LocalScaleSetter(new Vector3(Mathf.Round(Mathf.Abs(outer.WidthGetter() * texture.WidthGetter())),
                                                           Mathf.Round(Mathf.Abs(outer.HeightGetter() * texture.HeightGetter())), 1.0f));
            widget.SnapToPixels();
        }
    }
}
