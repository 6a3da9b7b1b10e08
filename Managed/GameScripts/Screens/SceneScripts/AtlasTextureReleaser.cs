// Releases the texture of a material when the component goes away, so an atlas a screen used does
// not stay loaded after it. A path that names no material does nothing.
using TarnuEngine;

namespace GameScripts.Screens.SceneScripts
{
    public class AtlasTextureReleaser : MonoBehaviour
    {
        public const string DefaultMaterialPath = "ui/atlas/screen atlas";

        public string materialPath = DefaultMaterialPath;

        public void OnDestroy() { Release(); }

        public void Release()
        {
            var material = Resources.Load(materialPath, typeof(Material)) as Material;
            if (material == null)
                return;
            Texture texture = material.MainTextureGetter();
            if (texture != null)
                Resources.UnloadAsset(texture);
        }
    }
}
