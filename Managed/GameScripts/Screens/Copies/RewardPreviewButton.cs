// A button that opens the reward list popup of one reward group of the daily rewards under the
// popup parent (found by name when the scene set none), replacing the popup shown before.
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Copies
{
    public class RewardPreviewButton : MonoBehaviour
    {
        public const string PopupParentName = "reward popup parent";
        public const int WideGroup = 4;
        public const int WideEntryCount = 4;
        public static readonly Vector3 WidePosition = new Vector3(4f, 78.5f, 0f);

        public GameObject popupPrefab;
        public GameObject popupParent;
        public GameObject spare;
        public int groupId;

        void Start()
        {
            if (popupParent == null)
                popupParent = GameObject.Find(PopupParentName);
        }

        public void Open()
        {
            if (popupParent == null || popupPrefab == null)
                return;
            UIKitTools.DestroyChildrenImmediate(popupParent.transform);
            GameObject popup = UIKitTools.AddChild(popupParent, popupPrefab);
            Transform placed = popup.transform;
            placed.PositionSetter(TransformGetter().PositionGetter());
            Vector3 local = placed.LocalPositionGetter();
            placed.LocalPositionSetter(new Vector3(local.x, local.y, -1f));
            DailyRewardRecord record = Singleton<GameEventHub>.instance.dailyRewardRecord;
            if (groupId == WideGroup)
                foreach (RewardGroup group in record.GroupsOf(WideGroup))
                    if (group.entries != null && group.entries.Count >= WideEntryCount)
                    {
                        placed.LocalPositionSetter(WidePosition);
                        break;
                    }
            var list = popup.GetComponent<RewardListPopup>();
            if (list != null)
                list.ShowRewards(record.rewards, groupId);
        }
    }
}
