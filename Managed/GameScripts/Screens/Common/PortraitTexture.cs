// A portrait on a texture widget: shown from a resource path, and given back (the texture unloaded
// and the widget's material left without it) so that a closed panel or dialog keeps no portrait in
// memory.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Common
{
    public static class PortraitTexture
    {
        // The widget's material takes the texture at the path; a path that loads none leaves it
        // without one and hides the widget, which would draw a blank square. False without a
        // texture.
        public static bool Show(UITextureWidget widget, string path)
        {
            Material material = widget != null ? widget.GetMaterial() : null;
            if (material == null)
                return false;
            var texture = string.IsNullOrEmpty(path) ? null : Resources.LoadByPath(path) as Texture;
            material.MainTextureSetter(texture);
            widget.GameObjectGetter().SetActive(texture != null);
            return texture != null;
        }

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
