// Gives a sprite object a drawing depth that follows its world height: the height itself, or its
// share of the scene's depth band (limited to one above the map's top) when UseScale is on. A
// larger depth draws behind. Without the map object the unscaled height serves.
using GameScripts.Battle;
using GameScripts.SceneKit;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Screens.Town
{
    public class YDepthSorter : MonoBehaviour
    {
        public const string MapObjectName = ActorBehaviour.MapObjectName;
        public const string MissingMapText = "Depth sorter: the scene's map object is missing";

        public SpriteRenderer spriteRenderer;
        public MapBounds depthLimit;
        public DepthBandGuide depthScale;
        public bool UseScale = true;

        public void UpdateDepth()
        {
            GameObject map = GameObject.Find(MapObjectName);
            if (map == null)
            {
                Debug.LogWarningMessage(MissingMapText);
                depthLimit = null;
                depthScale = null;
            }
            else
            {
                depthLimit = map.GetComponent<MapBounds>();
                depthScale = map.GetComponent<DepthBandGuide>();
            }
            if (spriteRenderer == null)
                spriteRenderer = GetComponent<SpriteRenderer>();
            if (spriteRenderer != null)
                spriteRenderer.depthOrder = DepthFor(TransformGetter().PositionGetter().y);
        }

        public int DepthFor(float y)
        {
            if (!UseScale || depthLimit == null || depthScale == null)
                return (int)y;
            int v = y < depthLimit.top ? (int)y : depthLimit.top + 1;
            return DepthBandGuide.ProportionToFiveHundred(v, depthScale.bandHeight);
        }
    }
}
