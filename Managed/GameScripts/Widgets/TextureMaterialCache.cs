// One shared material per texture that the interface loads by name (item icons and the like), so that
// every widget showing the same texture shares one material; the textures are released one by one
// or all together. A name without a texture still gets its (texture-less) material until released.
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Widgets
{
    public class TextureMaterialCache
    {
        public const string ShaderName = "UI/Sprite";
        // Resource folder of the names given without their full path (the drawn icons, named
        // "<kind>/<name>" below it); joined to the name as it is.
        public const string FolderPrefix = "icon/";

        public readonly Dictionary<string, Material> materials = new Dictionary<string, Material>();

        // The second argument is not read.
        public Material GetMaterial(string name, object extra, bool byFullPath)
        {
            Material material;
            if (materials.TryGetValue(name, out material))
                return material;
            material = new Material(Shader.Find(ShaderName));
            material.MainTextureSetter(Resources.LoadByPath(byFullPath ? name : FolderPrefix + name) as Texture);
            materials.Add(name, material);
            return material;
        }

        public void Release(string name)
        {
            Material material;
            if (!materials.TryGetValue(name, out material))
                return;
            if (material != null)
            {
                Texture texture = material.MainTextureGetter();
                if (texture != null)
                    Resources.UnloadAsset(texture);
                material.shader = null;
            }
            materials.Remove(name);
        }

        public void ReleaseAll()
        {
            foreach (Material material in materials.Values)
            {
                if (material == null)
                    continue;
                Texture texture = material.MainTextureGetter();
                if (texture == null)
                    continue;
                Resources.UnloadAsset(texture);
                material.shader = null;
                material.MainTextureSetter(null);
            }
            materials.Clear();
            System.GC.Collect();
        }
    }
}
