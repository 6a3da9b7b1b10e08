// The two sprite materials that effect sprites are drawn with (material modes 1 and 3), and that the
// battle switches a hidden character to and back: the kit's renderers draw through templates.
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Sprites
{
    public class EffectMaterialSet : ScriptableObject
    {
        public SpriteMaterialTemplate materialA;
        public SpriteMaterialTemplate materialB;
    }
}
