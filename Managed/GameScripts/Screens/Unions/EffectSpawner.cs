// Places its prefab as its own child, 40 units down the world z axis, when it starts.
using TarnuEngine;

namespace GameScripts.Screens.Unions
{
    public class EffectSpawner : MonoBehaviour
    {
        public const float Lift = 40f;

        public GameObject prefab;

        void Start() { SetUp(); }

        void OnEnable() {}

        void OnDisable() {}

        void OnDestroy() {}

        public void SetUp()
        {
            if (prefab == null)
                return;
            GameObject made = (GameObject)Object.Clone(prefab);
            made.transform.parent = this.GameObjectGetter().transform;
            Vector3 at = made.transform.PositionGetter();
            made.transform.PositionSetter(new Vector3(at.x, at.y, at.z - Lift));
        }
    }
}
