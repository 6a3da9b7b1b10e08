// A stored list of sprites (an authoring asset; the kit reads nothing of it at run time).
using TarnuEngine;

namespace SpriteAnim
{
    public class SpriteListAsset : ScriptableObject
    {
        public Sprite[] sprites = new Sprite[0];
        public string sourceFolder = "";
    }
}
