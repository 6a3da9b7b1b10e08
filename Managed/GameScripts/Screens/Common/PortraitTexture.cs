// A texture widget's loaded picture given back: the texture unloaded and the widget's material left
// without it, so that a closed panel or dialog keeps no portrait in memory.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Common
{
    public static class PortraitTexture
    {
        public static void Release(UITextureWidget widget)
        {
            Material material = widget != null ? widget.GetMaterial() : null;
            if (material == null)
                return;
            Texture texture = material.MainTextureGetter();
            if (texture != null)
                Resources.UnloadAsset(texture);
            material.MainTextureSetter(null);
        }
    }
}
