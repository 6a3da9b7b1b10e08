// The cover over a feature button the guide keeps locked: it takes over the button's touch area,
// and a tap tells the player what the feature waits for (text 8000 with the cover's value).
using GameScripts.GameData.Guides;
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Screens.Guides
{
    public class FeatureLockCover : MonoBehaviour
    {
        public const int LockTextId = 8000;

        public GameObject feature;
        public BoxCollider coverCollider;
        public Transform coverTransform;
        public int value;

        public void Setup(string featureName, int shownValue)
        {
            coverCollider = GetComponent<BoxCollider>();
            coverTransform = TransformGetter();
            value = shownValue;
            feature = string.IsNullOrEmpty(featureName) ? null : GameObject.Find(featureName);
            if (feature == null)
                return;
            Vector3 size;
            if (coverCollider != null && GuideColliders.TryScaledSize(feature, out size))
                coverCollider.SizeSetter(size);
        }

        // The guide manager's set-up of a new overlay.
        public void CoverFeature(LockedFeature locked) { Setup(locked.name, locked.hint); }

        public void OnTap()
        {
            if (feature != null)
                GameEventHub.RaiseTextMessage(LockTextId, new object[] { value });
        }
    }
}
