// Keeps a sprite-animated object's draw depth in step with its world height: the height, at most
// the map's top, as a 0..500 share of the map's depth band; higher objects get a larger depth.
using GameScripts.SceneKit;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class DepthByHeight : MonoBehaviour
    {
        public const string ManagerObjectName = ActorBehaviour.MapObjectName;
        public const string StartLine = "DepthByHeight: following the height";
        public const string NoManagerLine = "DepthByHeight: no map object named " + ManagerObjectName;

        public DepthBandGuide depthScale;
        public MapBounds heightLimit;
        public new SpriteRenderer renderer;
        public bool clampToLimit = true;

        void Start()
        {
            Debug.LogMessage(StartLine);
            renderer = GetComponent<SpriteRenderer>();
            GameObject manager = GameObject.Find(ManagerObjectName);
            if (manager == null)
            {
                Debug.LogErrorMessage(NoManagerLine);
                return;
            }
            heightLimit = manager.GetComponent<MapBounds>();
            depthScale = manager.GetComponent<DepthBandGuide>();
        }

        void Update()
        {
            if (renderer == null || heightLimit == null || depthScale == null)
                return;
            float y = TransformGetter().PositionGetter().y;
            renderer.depthOrder = clampToLimit ? DepthBandGuide.ProportionToFiveHundred((int)Limited(y, heightLimit.top), depthScale.bandHeight) : (int)y;
        }

        // A height that is not a number counts as not below the limit.
        static float Limited(float y, int limit) { return y < limit ? y : limit; }
    }
}
