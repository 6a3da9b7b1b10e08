// Shows the badge of the platform the client settings name (codes 1 and 3), none for any other.
using GameScripts.Config;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Small
{
    public class PlatformBadge : MonoBehaviour
    {
        public const string PlatformKey = "platformBadge";
        public const string FirstBadgeSprite = "badge platform 1";
        public const string SecondBadgeSprite = "badge platform 3";

        public UIImageWidget badge;
        public int platformCode = ClientConfig.GetInt(PlatformKey);

        public void Begin()
        {
            GameObject shown = badge.GameObjectGetter();
            shown.SetActive(false);
            string sprite = platformCode == 1 ? FirstBadgeSprite : platformCode == 3 ? SecondBadgeSprite : null;
            if (sprite == null)
                return;
            shown.SetActive(true);
            badge.SetSpriteName(sprite);
        }

        void Start() { Begin(); }

        void OnEnable() {}
    }
}
