// A row or column of notice badges: the shown ones are laid out side by side from the bar's origin
// (a row runs to the left, a column upwards), each visible only inside the clip bounds that the
// anchor's local position gives; other panels show a badge by its button's name. The three guide
// buttons of a column keep their own places and only follow their shown flags.
using GameScripts.GameData.Guides;
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Screens.Menu
{
    public class NoticeBadgeBar : MonoBehaviour
    {
        public static readonly string[] GuideButtonNames = { "guide button a", "guide button b", "guide button c" };

        public NoticeBadge[] badges = new NoticeBadge[0];
        public Transform anchor;
        public bool vertical;
        public float badgeSize = 85f;
        public float gap = 5f;
        public bool dirty;
        public float halfThickness;
        public float width;
        public float height;
        public Vector3 clipBounds;

        void Start()
        {
            if (anchor != null)
                clipBounds = anchor.LocalPositionGetter();
            else
                Debug.LogWarningMessage("NoticeBadgeBar " + name + ": no anchor, the clip bounds stay at the origin");
            Vector3 own = TransformGetter().LocalPositionGetter();
            halfThickness = vertical ? own.x : own.y;
            GuidePopUpManager guides = Singleton<GameEventHub>.instance.guidePopUpManager;
            foreach (NoticeBadge badge in badges)
                if (badge.button != null && guides.HasEntry(badge.Name))
                    badge.shown = true;
            Layout();
        }

        void Update()
        {
            Vector3 own = TransformGetter().LocalPositionGetter();
            foreach (NoticeBadge badge in badges)
                if (!IsGuideButton(badge.Name))
                    badge.Refresh(clipBounds, own);
            if (dirty)
            {
                dirty = false;
                Layout();
            }
        }

        public void ShowBadge(string buttonName)
        {
            foreach (NoticeBadge badge in badges)
                if (badge.button != null && badge.Name == buttonName)
                    badge.shown = true;
            Layout();
        }

        // The size of the shown badges: a column's half width and its height downwards, a row's width
        // and half height; the fold point of the side menu.
        public void GetSize(ref Vector3 size)
        {
            size = vertical ? new Vector3(width / 2f, -height, 1f) : new Vector3(width, height / 2f, 1f);
        }

        public void Layout()
        {
            Vector3 own = TransformGetter().LocalPositionGetter();
            int count = 0;
            foreach (NoticeBadge badge in badges)
            {
                if (vertical && IsGuideButton(badge.Name))
                {
                    badge.ApplyShown();
                    continue;
                }
                float step = (badgeSize + gap) * count;
                bool placed = vertical ? badge.Place(0f, badgeSize / 2f + step, clipBounds, own)
                                       : badge.Place(-badgeSize / 2f - step, 0f, clipBounds, own);
                if (placed)
                    count++;
            }
            float length = badgeSize * count + gap * (count - 1);
            width = vertical ? 2f * halfThickness : length;
            height = vertical ? length : 2f * halfThickness;
        }

        public static bool IsGuideButton(string buttonName) { return System.Array.IndexOf(GuideButtonNames, buttonName) >= 0; }
    }
}
