// Plays a list of textures on the material of the widget on its object, one frame at a time; a run
// that does not loop deactivates the object after the last frame, showing the first one again.
using System.Collections.Generic;
using TarnuEngine;

namespace UIKit
{
    public class UITextureFlipbook : MonoBehaviour
    {
        [SerializeField] List<Texture> textures = new List<Texture>();
        UIWidget widget;
        [SerializeField] int frameRate;
        [SerializeField] bool loop;
        int frameIndex;
        float elapsed;

        public List<Texture> GetTextures() { return textures; }

        public int GetFrameIndex() { return frameIndex; }

        public int GetFrameRate() { return frameRate; }

        public void SetFrameRate(int value) { frameRate = value; }

        public bool GetLoop() { return loop; }

        public void SetLoop(bool value) { loop = value; }

        protected void Start() { widget = GetComponent<UIWidget>(); }

        protected void Update()
        {
            if (textures == null || textures.Count <= 1)
                return;
            FrameStep stepped = FrameStepping.Advance(ref elapsed, ref frameIndex, textures.Count, frameRate, Time.deltaTime);
            if (stepped == FrameStep.None)
                return;
            if (stepped == FrameStep.Wrapped && !loop)
                GameObjectGetter().SetActive(false);
            Material material = widget != null ? widget.GetMaterial() : null;
            if (material != null)
                material.MainTextureSetter(textures[frameIndex]);
        }
    }
}
