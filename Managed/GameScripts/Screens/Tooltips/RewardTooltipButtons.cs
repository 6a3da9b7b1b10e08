// The buttons that open a reward tooltip beside themselves: the popup parent is emptied, the
// tooltip made under it at the button's place (one step in front) and handed its records.
using GameScripts.GameState;
using GameScripts.GameState.Activities;
using GameScripts.Screens.Activity;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Tooltips
{
    public abstract class RewardTooltipButtonBase : MonoBehaviour
    {
        // The default popup parent's name, and the click handler's name in the buttons' messages.
        public const string PopupParentName = "tooltip layer";
        public const string ShowMessage = "ShowTooltip";

        public GameObject tooltipPrefab;
        public GameObject popupParent;
        // How far above the button's centre the tooltip's lower corner stands, in the popup parent's
        // units, so that the tooltip leaves the button itself in sight.
        public float lift;

        protected static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void Start()
        {
            if (popupParent == null)
                popupParent = GameObject.Find(PopupParentName);
        }

        // The new tooltip's component of type T; null without a parent, a prefab or the component.
        protected T CreateTooltip<T>() where T : RewardLinesTooltip
        {
            if (popupParent == null || tooltipPrefab == null)
                return null;
            UIKitTools.DestroyChildrenImmediate(popupParent.transform);
            GameObject tooltip = UIKitTools.AddChild(popupParent, tooltipPrefab);
            if (tooltip == null)
                return null;
            Transform placed = tooltip.transform;
            placed.PositionSetter(TransformGetter().PositionGetter());
            Vector3 local = placed.LocalPositionGetter();
            placed.LocalPositionSetter(new Vector3(local.x, local.y + lift, -1));
            return tooltip.GetComponent<T>();
        }

        // The reward row on the button's parent object.
        protected RewardRow ParentRow()
        {
            Transform parent = TransformGetter().parent;
            return parent != null ? parent.GameObjectGetter().GetComponent<RewardRow>() : null;
        }

        public abstract void ShowTooltip();
    }

    public class FriendRewardTooltipButton : RewardTooltipButtonBase
    {
        public int key;

        public override void ShowTooltip()
        {
            FriendRewardTooltip tooltip = CreateTooltip<FriendRewardTooltip>();
            if (tooltip != null)
                tooltip.Show(Hub.friendRewardStates, key);
        }
    }

    // A stage row's rewards: kind 888 from the first preview list, 999 from the second; any other
    // kind leaves the tooltip empty.
    public class RewardTooltipButton : RewardTooltipButtonBase
    {
        public override void ShowTooltip()
        {
            RewardTooltip tooltip = CreateTooltip<RewardTooltip>();
            RewardRow row = ParentRow();
            if (tooltip == null || row == null)
                return;
            if (row.kind == RewardRow.FirstStageKind)
                tooltip.Show(Hub.stageEventHolder.FirstList, row.id);
            else if (row.kind == RewardRow.SecondStageKind)
                tooltip.Show(Hub.stageEventHolder.SecondList, row.id);
        }
    }

    // An activity row's rewards: special and day-counter entries from their records, stage items
    // from the two-stage event's lists, the rest from the running activities.
    public class ActivityRewardTooltipButton : RewardTooltipButtonBase
    {
        public override void ShowTooltip()
        {
            ActivityRewardTooltip tooltip = CreateTooltip<ActivityRewardTooltip>();
            RewardRow row = ParentRow();
            if (tooltip == null || row == null)
                return;
            SpecialActivities special = Hub.specialActivities;
            switch (row.kind)
            {
            case RewardRow.SpecialKind:
                if (special != null)
                    tooltip.Show(special.specialRecords, row.id);
                break;
            case RewardRow.DayKind:
                if (special != null)
                    tooltip.Show(special.dayRecords, row.id);
                break;
            case RewardRow.FirstStageKind:
                tooltip.ShowStageItems(Hub.stageEventHolder.FirstList, row.id);
                break;
            case RewardRow.SecondStageKind:
                tooltip.ShowStageItems(Hub.stageEventHolder.SecondList, row.id);
                break;
            default:
                if (Hub.activityData != null)
                    tooltip.Show(Hub.activityData.activities, row.id);
                break;
            }
        }
    }
}
