// The activity task panel: the task list (an open and a finished section under their headers, one row
// per task) and the activity point bar with three chests of the current page of point milestones and
// the claim button of the next reached chest; also the day reward claim, two bonus requests and the
// paid extra purchase. A task row either offers its reward or leads to where the task is done: a
// panel, a scene or one of this panel's own actions, each only from the allow-lists, since the task
// table may come from a downloaded bundle.
using System.Collections.Generic;
using System.Globalization;
using System.Text;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.GameState.Activities;
using GameScripts.Net;
using GameScripts.Screens.Common;
using GameScripts.Screens.Dialogs;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Activity
{
    public class ActivityTaskPanel : MonoBehaviour
    {
        public static readonly string OpenHeaderPrefabPath;
        public static readonly string DoneHeaderPrefabPath;
        public static readonly string RowPrefabPath;
        public static readonly float BarStartX;
        public static readonly float BarEndX;
        public static readonly string ClaimedChestSprite;
        public static readonly string ChestSprite;
        static System.Action BuyConfirmCallback;

        public const string RowNamePrefix = "task ";
        public const string RewardPrefix = "+";
        public const string RewardFormat = "{0} x{1}";
        public const string CountMark = " x";
        public const string RewardSeparator = "\n";
        public const string GuardedScene = "arena";
        public const string LogOwner = "activity tasks";
        public const int SceneKind = 10;
        public const int DialogDepth = -500;
        public const int ExtraPurchaseCounter = 4;
        public const int ItemReward = 3;
        // Said when the player's level is below a task's: the level the task needs.
        public const int LevelNeededTextId = 2018;

        // This panel's own operations that a task's action text may name.
        public static readonly HashSet<string> PanelActions = new HashSet<string>
        {
            "ClaimNextMilestone", "ClaimDayReward", "RequestBonus3", "RequestBonus2", "BuyExtra",
        };

        public UITextWidget pointsText;
        public UITextWidget hintText;
        public UITextSetter claimButtonLabel;
        public UIValueSlider progressBar;
        public GameObject claimButton;
        public GameObject chestMarker0;
        public GameObject chestMarker1;
        public GameObject chestMarker2;
        public UITextWidget chestText0;
        public UITextWidget chestText1;
        public UITextWidget chestText2;
        public GameObject listRoot;
        public ActivityMilestone milestone0;
        public ActivityMilestone milestone1;
        public ActivityMilestone milestone2;
        public ActivityMilestone previousMilestone;

        static ActivityTaskPanel()
        {
            OpenHeaderPrefabPath = "ui/activity/task open header";
            DoneHeaderPrefabPath = "ui/activity/task done header";
            RowPrefabPath = "ui/activity/task row";
            BarStartX = -380f;
            BarEndX = 172f;
            ClaimedChestSprite = "chest open";
            ChestSprite = "chest shut";
        }

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static ActivityTaskManager Tasks { get { return Hub.activityTasks; } }
        static ActivityTaskTables Tables { get { return ActivityTaskTables.Instance; } }
        static string Text(int id) { return ExlTableSet.GetText(id) ?? ""; }
        static string Formatted(int id, params object[] args) { return GameEventHub.FormatOrRaw(Text(id), args); }

        void OnEnable()
        {
            Tasks.AddTasksChanged(RefreshList);
            Tasks.AddMilestoneClaimed(OnMilestoneClaimed);
        }

        void OnDisable()
        {
            Tasks.RemoveTasksChanged(RefreshList);
            Tasks.RemoveMilestoneClaimed(OnMilestoneClaimed);
        }

        void Start()
        {
            MsgSender.Send11603();
            RefreshList();
        }

        public void RefreshList()
        {
            if (listRoot == null)
                return;
            Transform root = listRoot.transform;
            for (int i = root.childCount - 1; i >= 0; i--)
                Object.DestroyImmediate(root.GetChild(i).GameObjectGetter(), false);
            GameObject openPrefab = ScreenResources.LoadPrefab(OpenHeaderPrefabPath);
            GameObject donePrefab = ScreenResources.LoadPrefab(DoneHeaderPrefabPath);
            GameObject rowPrefab = ScreenResources.LoadPrefab(RowPrefabPath);
            int index = 0, openCount = 0, doneCount = 0;
            bool firstDone = true;
            ActivityTaskRow openHeader = null, doneHeader = null;
            foreach (ActivityTask task in Tasks.tasks)
            {
                ExlRow_kx row = Tables.Task(task.id);
                if (task.target == 0 || row == null)
                    continue;
                if (index == 0)
                    openHeader = AddRow(openPrefab, ref index);
                if (task.target - task.progress == 0)
                {
                    doneCount++;
                    if (firstDone)
                    {
                        firstDone = false;
                        doneHeader = AddRow(donePrefab, ref index);
                    }
                }
                else
                    openCount++;
                ActivityTaskRow made = AddRow(rowPrefab, ref index);
                if (made == null)
                    continue;
                string buttonText = firstDone ? Tables.TaskText(row, ActivityTaskTables.ButtonColumn) : "";
                made.Setup(task.id, Tables.TaskText(row, ActivityTaskTables.TitleColumn), task.progress, task.target,
                    EarnedReward(row, task.progress), buttonText, task.claimState, GameObjectGetter());
                made.ShowLevelNeeded(LevelNeeded(row));
            }
            if (openHeader != null)
                openHeader.Setup(0, Formatted(3400, openCount), 0, 0, "", "", 0, GameObjectGetter());
            if (doneHeader != null)
                doneHeader.Setup(0, Formatted(3401, doneCount), 0, 0, "", "", 0, GameObjectGetter());
            UIGridLayout grid = listRoot.GetComponent<UIGridLayout>();
            if (grid != null)
                grid.Reposition();
            RefreshMilestones(Tasks.points);
        }

        // What the progress made has earned: its steps times the reward of a step; empty before any
        // progress or for a task that rewards nothing.
        static string EarnedReward(ExlRow_kx row, int progress)
        {
            if (progress <= 0)
                return "";
            long amount = (long)progress * Tables.TaskInt(row, ActivityTaskTables.RewardPerProgressColumn);
            return amount > 0 ? RewardPrefix + amount.ToString(CultureInfo.InvariantCulture) : "";
        }

        // The task's level when the player's is below it, else 0.
        static int LevelNeeded(ExlRow_kx row)
        {
            int level = Tables.TaskInt(row, ActivityTaskTables.LevelColumn);
            return level > GameEventHub.GetPlayerLevel() ? level : 0;
        }

        // A row made from the prefab under the list, named by its place, dragging the list.
        ActivityTaskRow AddRow(GameObject prefab, ref int index)
        {
            if (prefab == null)
            {
                Debug.LogWarningMessage(LogOwner + ": a row prefab is missing");
                return null;
            }
            GameObject made = UIKitTools.AddChild(listRoot, prefab);
            made.name = RowNamePrefix + index.ToString("D3", CultureInfo.InvariantCulture);
            UIDragObject drag = made.GetComponent<UIDragObject>();
            if (drag != null)
                drag.target = listRoot.transform;
            index++;
            return made.GetComponent<ActivityTaskRow>();
        }

        // The page of three milestones that holds the next one to claim (the last page once every
        // milestone up to the day's total is claimed), the chests placed along the bar by threshold.
        public void RefreshMilestones(int points)
        {
            int start = PageStart(Tasks.GetLastClaimedNumber(), Hub.dailyRecord.subRecord.milestoneTotal);
            milestone0 = ShownMilestone(start);
            milestone1 = ShownMilestone(start + 1);
            milestone2 = ShownMilestone(start + 2);
            previousMilestone = start - 1 >= 1 ? ShownMilestone(start - 1) : null;
            int baseline = previousMilestone != null ? Tables.Threshold(previousMilestone.number) : 0;
            int span = Tables.Threshold(milestone2.number) - baseline;
            ActivityMilestone[] shown = { milestone0, milestone1, milestone2 };
            GameObject[] markers = { chestMarker0, chestMarker1, chestMarker2 };
            UITextWidget[] texts = { chestText0, chestText1, chestText2 };
            bool claimable = false;
            int gap = -1;
            for (int i = 0; i < 3; i++)
            {
                int threshold = Tables.Threshold(shown[i].number);
                PlaceMarker(markers[i], (System.Math.Abs(BarStartX) + System.Math.Abs(BarEndX)) * Fraction(threshold - baseline, span) + BarStartX);
                if (shown[i].IsClaimed)
                    ShowChest(markers[i], texts[i], ClaimedChestSprite, Text(3404), Color.White);
                else if (points < threshold)
                {
                    ShowChest(markers[i], texts[i], ChestSprite, threshold.ToString(CultureInfo.InvariantCulture), Color.White);
                    if (gap < 0)
                        gap = threshold - points;
                }
                else
                {
                    ShowChest(markers[i], texts[i], ChestSprite, Text(3405), new Color(0f, 1f, 0f, 1f));
                    claimable = true;
                }
            }
            if (claimable)
            {
                WidgetSetters.Text(pointsText, "");
                WidgetSetters.Text(hintText, "");
                if (claimButtonLabel != null)
                    claimButtonLabel.SetText(Text(3410));
                if (claimButton != null)
                    claimButton.SetActiveRecursively(true);
                SetClaimScale(new Vector3(180f, 65f, 1f));
            }
            else if (milestone0.IsClaimed && milestone1.IsClaimed && milestone2.IsClaimed)
            {
                WidgetSetters.Text(pointsText, "");
                WidgetSetters.Text(hintText, "");
                if (claimButtonLabel != null)
                    claimButtonLabel.SetText("");
                UIStateButton button = claimButton != null ? claimButton.GetComponent<UIStateButton>() : null;
                WidgetSetters.Enabled(button, false);
                SetClaimScale(new Vector3(150f, 70f, 1f));
            }
            else
            {
                WidgetSetters.Text(pointsText, Tasks.points.ToString(CultureInfo.InvariantCulture));
                WidgetSetters.Text(hintText, Formatted(3407, gap));
                if (claimButton != null)
                    claimButton.SetActiveRecursively(false);
            }
            if (progressBar != null)
                progressBar.SetValue(Fraction(points - baseline, span));
        }

        // The first number of the shown page: the page of the last claimed milestone's successor,
        // or the day's last page once the claims reach it; never below 1.
        public static int PageStart(int lastClaimed, int total)
        {
            int start;
            if (lastClaimed / 3 == total / 3)
                start = lastClaimed - 2;
            else if (lastClaimed % 3 == 0)
                start = lastClaimed + 1;
            else if (lastClaimed % 3 == 1)
                start = lastClaimed;
            else
                start = lastClaimed - 1;
            return System.Math.Max(1, start);
        }

        // The manager's milestone of that number, or an unclaimed one when the server has not listed it.
        static ActivityMilestone ShownMilestone(int number)
        {
            return Tasks.GetMilestone(number) ?? new ActivityMilestone { number = number };
        }

        // part / whole, 0 for an empty or reversed range (a flat page of equal thresholds).
        static float Fraction(int part, int whole) { return whole > 0 ? (float)part / whole : 0f; }

        static void PlaceMarker(GameObject marker, float x)
        {
            if (marker == null)
                return;
            Vector3 position = marker.transform.LocalPositionGetter();
            marker.transform.LocalPositionSetter(new Vector3(x, position.y, position.z));
        }

        static void ShowChest(GameObject marker, UITextWidget text, string sprite, string caption, Color colour)
        {
            UIImageWidget image = marker != null ? marker.GetComponent<UIImageWidget>() : null;
            WidgetSetters.Sprite(image, sprite);
            if (text != null)
            {
                text.SetText(caption);
                text.SetColor(colour);
            }
        }

        void SetClaimScale(Vector3 scale)
        {
            UIImageWidget image = claimButton != null ? claimButton.GetComponent<UIImageWidget>() : null;
            if (image != null)
                image.TransformGetter().LocalScaleSetter(scale);
        }

        public void OnMilestoneClaimed(int number)
        {
            ActivityMilestone[] shown = { milestone0, milestone1, milestone2 };
            for (int i = 0; i < 3; i++)
                if (shown[i] != null && shown[i].number == number)
                    shown[i].state = i + 1;
            ShowMilestoneRewards(number);
        }

        public void ClaimNextMilestone()
        {
            ActivityMilestone[] shown = { milestone0, milestone1, milestone2 };
            foreach (ActivityMilestone milestone in shown)
                if (milestone != null && milestone.state == 0)
                {
                    if (milestone.number > 0)
                        MsgSender.Send11602(milestone.number);
                    return;
                }
        }

        public void ShowMilestoneRewards(int number)
        {
            ExlRow_kx row = Tables.Milestone(number);
            var text = new StringBuilder();
            for (int k = 0; row != null && k < ActivityTaskTables.RewardCount; k++)
            {
                string line = FormatReward(Tables.RewardType(row, k), Tables.RewardId(row, k), Tables.RewardAmount(row, k));
                if (line.Length == 0)
                    continue;
                if (k > 0)
                    text.Append(RewardSeparator);
                text.Append(line);
            }
            GameObject root = GameObject.Find(ScreenNames.DialogRoot);
            if (root != null)
                new RewardDialog(text.ToString(), Text(9142), root, root, DialogDepth);
        }

        public static string FormatReward(int type, int id, int amount)
        {
            switch (type)
            {
                case 1: return AmountLine(3003, amount);
                case 2: return AmountLine(3004, amount);
                case ItemReward:
                    var item = new ClientItem();
                    if (ItemTables.Items == null || ItemTables.Items.GetRow(id) == null || !item.Load(id))
                        return "";
                    return item.GetColoredName() + CountMark + amount.ToString(CultureInfo.InvariantCulture);
                case 4: return AmountLine(3005, amount);
                case 5: return AmountLine(3006, amount);
                case 6: return AmountLine(7006, amount);
                case 7: return AmountLine(5997, amount);
                case 8: return AmountLine(43, amount);
                case 9: return AmountLine(9169, amount);
                default: return "";
            }
        }

        static string AmountLine(int caption, int amount)
        {
            return string.Format(CultureInfo.InvariantCulture, RewardFormat, Text(caption), amount);
        }

        public void OnRowClick(int taskId)
        {
            ExlRow_kx row = Tables.Task(taskId);
            ActivityTask task = Tasks.FindTask(taskId);
            if (task != null && task.claimState > 0 && task.progress == task.target)
            {
                string prompt = Formatted(3409,
                    Tables.TaskText(row, ActivityTaskTables.TitleColumn), Tables.TaskText(row, ActivityTaskTables.GoToColumn));
                new Toast().ShowWithOptions(prompt, GameObjectGetter(), () => MsgSender.Send11601(taskId), null, Toast.NoDepth);
                return;
            }
            int level = Tables.TaskInt(row, ActivityTaskTables.LevelColumn);
            if (level > GameEventHub.GetPlayerLevel())
            {
                GameEventHub.RaiseTextMessage(LevelNeededTextId, new object[] { level });
                return;
            }
            RunAction(Tables.TaskText(row, ActivityTaskTables.ActionColumn));
        }

        // A panel or a scene of the allow-lists closes this panel once it is opened; any other action
        // must name one of this panel's own operations.
        void RunAction(string action)
        {
            int nameStart = ActionTargets.PanelMarker.Length;
            if (action.Contains(ActionTargets.PanelMarker))
            {
                if (action.Length >= nameStart && ActionTargets.OpenPanel(action.Substring(nameStart), LogOwner))
                    Object.DestroyNoDelay(GameObjectGetter());
                return;
            }
            if (action.Contains(ActionTargets.SceneMarker))
            {
                string scene = action.Length >= nameStart ? action.Substring(nameStart) : "";
                if (scene == GuardedScene && !Hub.dailyRecord.subRecord.flag)
                {
                    GameEventHub.RaiseTextMessage(9553, new object[0]);
                    return;
                }
                if (ActionTargets.EnterScene(scene, SceneKind, LogOwner))
                    Object.DestroyNoDelay(GameObjectGetter());
                return;
            }
            if (!PanelActions.Contains(action))
            {
                Debug.LogWarningMessage(LogOwner + ": refused action " + action);
                return;
            }
            SendMessage(action, null, UIMessages.DontRequireReceiver);
        }

        // The day of the daily-reward record: the round's day that the server counts.
        public void ClaimDayReward()
        {
            int today = Hub.dailyRewardRecord.daysReached;
            Debug.LogMessage(LogOwner + ": claiming the day reward of day " + today.ToString(CultureInfo.InvariantCulture));
            MsgSender.Send11004(today);
        }

        public void RequestBonus3() { BonusQuery.Ask(3); }
        public void RequestBonus2() { BonusQuery.Ask(2); }

        public static int NextBuyCost() { return PurchasePrice.ForPurchase(GameEventHub.GetDayCount(ExtraPurchaseCounter) + 1); }

        // Refused at the day's purchase limit of the count-limit table; otherwise the price is asked
        // for while uses are left.
        public void BuyExtra()
        {
            if (GameEventHub.GetDayCount(ExtraPurchaseCounter) >= Hub.remainingCounts.Limit4)
            {
                new Toast().Show(ExlTableSet.LookupText(-25202) ?? "", GameObjectGetter());
                return;
            }
            if (Hub.remainingCounts.HasRemaining4())
            {
                if (BuyConfirmCallback == null)
                    BuyConfirmCallback = ConfirmBuyExtra;
                new Toast().ShowWithOptions(Formatted(313, NextBuyCost()), GameObjectGetter(), BuyConfirmCallback, null, Toast.NoDepth);
                return;
            }
            new Toast().Show(Text(49), GameObjectGetter());
        }

        public static void ConfirmBuyExtra() { MsgSender.Send10205(); }
    }
}
