// One marker effect of the battle scene: made once from its prefab under the host, shown and hidden
// with it, its animation script playing the marker's clip on the target.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class MarkerEffectHost : MonoBehaviour
    {
        public const string MarkerPrefabPath = "battle/effects/marker";

        public MarkerClipPlayer markerScript;
        public Transform target;
        public GameObject effectObject;

        void OnEnable() { Show(); }

        void OnDisable() { Hide(); }

        public void Show()
        {
            if (!HostedEffect.Ensure(ref effectObject, MarkerPrefabPath, TransformGetter()))
                return;
            effectObject.SetActive(true);
            markerScript = effectObject.GetComponent<MarkerClipPlayer>();
            if (markerScript != null)
                markerScript.StartOn(target);
        }

        public void Hide()
        {
            if (effectObject != null)
                effectObject.SetActive(false);
            if (markerScript != null)
                markerScript.Stop();
        }

        public void SetTarget(Transform transform)
        {
            target = transform;
            if (markerScript != null)
                markerScript.StartOn(target);
        }

        public Transform GetTarget() { return target; }

        // The host's two empty entries.
        public void Refresh() {}
        public void Clear() {}
    }
}
