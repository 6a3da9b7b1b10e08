// What an effect sprite pool needs of the character it serves.
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Sprites
{
    public interface IEffectHost
    {
        SpriteAnimation Animation { get; }
        SpriteRenderer Renderer { get; }
        Transform HostTransform { get; }
        float EffectSize { get; }
        // Null when the material set is not loaded.
        EffectMaterialSet EffectMaterials { get; }
    }
}
