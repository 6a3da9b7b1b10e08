// One engine material per (material mode, texture), made on demand from the shader of the mode's
// template and shared by every sprite mesh. Materials are held weakly: one nothing else holds is
// collected and made again at the next request.
using System;
using TarnuEngine;

namespace SpriteAnim
{
    public static class SpriteMaterialCache
    {
        public const int ModeCount = 16;
        static readonly SpriteMaterialSlot[] slots = new SpriteMaterialSlot[ModeCount];

        public static void Register(SpriteMaterialTemplate template)
        {
            if (template == null || template.mode < 0 || template.mode >= ModeCount)
                return;
            if (slots[template.mode] == null)
                slots[template.mode] = new SpriteMaterialSlot();
            slots[template.mode].templates.Add(new WeakReference(template));
        }

        public static SpriteMaterialSlot SlotOf(SpriteMaterialTemplate template)
        {
            return template != null && template.mode >= 0 && template.mode < ModeCount ? slots[template.mode] : null;
        }

        public static SpriteMaterialSlot SlotOfMode(int mode)
        {
            return mode >= 0 && mode < ModeCount ? slots[mode] : null;
        }

        // A weak reference to the material of the mode (-1 meaning 0) for the texture; none, logged,
        // when no template serves the mode.
        public static WeakReference GetMaterial(int mode, Texture texture)
        {
            if (mode == -1)
                mode = 0;
            SpriteMaterialSlot slot = SlotOfMode(mode);
            int key = texture != null ? texture.InstanceIdGetter() : 0;
            if (slot == null)
            {
                Debug.LogErrorMessage(SpriteAnimConstants.MissingMaterialSlotMessage + (SpriteMaterialMode)mode);
                return null;
            }
            SpriteMaterialTemplate template = slot.FirstLiveTemplate();
            if (template == null)
            {
                slots[mode] = null;
                return null;
            }
            WeakReference entry;
            Material material = null;
            if (slot.materials.TryGetValue(key, out entry))
                material = entry.Target as Material;
            if (material == null || !material)
            {
                material = new Material(template.shader);
                material.MainTextureSetter(texture);
                entry = new WeakReference(material);
                slot.materials[key] = entry;
            }
            if (material.shader != template.shader)
                material.shader = template.shader;
            material.MainTextureSetter(texture);
            return entry;
        }
    }
}
