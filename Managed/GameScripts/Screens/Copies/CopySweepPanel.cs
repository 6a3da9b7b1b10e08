// The sweep of a copy: the copy's possible rewards, the choice of runs, the start (10604), the
// countdown with the server polled every interval (10605), the stop (10606) and the early finish
// (10607), and a row per reward batch the server reports.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData.Copies;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Copies
{
    public class CopySweepPanel : MonoBehaviour
    {
        public const string TextRowPath = "ui/copies/sweep text row";
        public const string BatchRowPath = "ui/copies/sweep batch row";
        public const string ActivationMessage = "SetChecked";
        public const string IdleTime = "0:0:0";
        public const string TimeFormat = "{0}:{1}:{2}";
        public const string RowSeparator = " x";
        public const string Joining = " +";
        public const string Separator = "  ";
        public const string ItemSeparator = ", ";
        public const string NumberFormat = "N0";
        public const string QualityOpen = "[", QualityClose = "]", CountOpen = " x";
        public const int IdleText = 6014, RunningText = 6016, BatchTitleText = 6013, NoItemsText = 6309;
        public const int FinishText = 310, UntilDoneText = 9629;
        public const int UntilDoneDepth = -500;
        public const int RateCategory = 2000;
        // The shortest poll period: a server interval of 0 would otherwise poll every frame.
        public const int MinPollInterval = 1;
        static readonly string[] QualityTexts = { "ffffff", "1eff00", "0070dd", "a335ee", "ff8000", "e6cc80", "ff0000", "00ccff" };

        public Component spare;
        public UITextWidget timeLabel;
        public UITextWidget statusLabel;
        public UITextWidget rateLabel;
        public GameObject[] tabs = new GameObject[4];
        public GameObject batchContainer;
        public GameObject rowContainer;
        public UITextInput countInput;
        public int copyId = -1;
        public int rate = 5;
        public int rowCount;
        public float batchGap = 50f, batchHeight = 120f;
        public float rowGap = 10f, rowHeight = 20f;
        public Vector3 batchStart, rowStart;
        public float pollCountdown;
        public int pollInterval;
        public bool started;
        public int sweepOption = -1;
        public int batchCount;
        public int extraOption;
        public float secondsLeft;
        public float tick;
        public int sweepValue;
        public bool running;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable()
        {
            GameEventHub hub = Hub;
            hub.Signal082 += OnSweepStarted;
            hub.Signal083 += OnSweepStopped;
            hub.Signal084 += OnSweepRewards;
            hub.Signal085 += OnSweepFinished;
        }

        void OnDisable()
        {
            GameEventHub hub = Hub;
            hub.Signal082 -= OnSweepStarted;
            hub.Signal083 -= OnSweepStopped;
            hub.Signal084 -= OnSweepRewards;
            hub.Signal085 -= OnSweepFinished;
        }

        void Start()
        {
            ResetBatches();
            ResetRows();
            if (started)
            {
                SelectTab(0);
                Open();
            }
            Reset();
            for (int i = 0; i < tabs.Length; i++)
            {
                ToggleViewState toggle = ToggleOf(i);
                if (toggle == null)
                    continue;
                toggle.messageArgument = i;
                if (i == 0)
                    SelectTab(0);
            }
            Open();
            started = true;
        }

        ToggleViewState ToggleOf(int index)
        {
            return index >= 0 && index < tabs.Length && tabs[index] != null ? tabs[index].GetComponent<ToggleViewState>() : null;
        }

        public void Open()
        {
            ResetRows();
            List<SweepReward> rewards, second;
            if (!GameEventHub.ReadSweepRewards(copyId, out rewards, out second))
                return;
            foreach (SweepReward reward in rewards)
                AddRow(reward.name + RowSeparator + reward.number.ToString(CultureInfo.InvariantCulture));
        }

        public void ShowCopy()
        {
            if (CopyTable.CategoryOf(copyId) == RateCategory)
            {
                SocketStruct102 player = Hub.Player;
                WidgetSetters.Text(rateLabel, (2 * (player != null ? ContractFields.SelfStatValue(player) : 0)).ToString(CultureInfo.InvariantCulture));
            }
            else
                PrepareLookups();
        }

        public void PrepareLookups()
        {
            int kind = CopyTable.KindOf(copyId);
            if (kind >= 1 && kind <= 4)
                rate = CopyScreenTables.Instance.GetRate(kind);
            WidgetSetters.Text(rateLabel, (2 * rate).ToString(CultureInfo.InvariantCulture));
        }

        public void SelectOption(int value) { sweepOption = value; }

        public void SetExtraOption(bool on) { extraOption = on ? 1 : 0; }

        public void SelectTab(int index)
        {
            ToggleViewState toggle = ToggleOf(index);
            if (toggle != null)
                toggle.SendMessage(ActivationMessage, true, UIMessages.DontRequireReceiver);
        }

        public void OnSweepStarted(int a1, int a2, int a3, int a4, int a5, List<StructAfkReward> a6, List<StructMonsterCount> a7)
        {
            pollCountdown = a4;
            pollInterval = System.Math.Max(MinPollInterval, a4);
            secondsLeft = a5;
            sweepValue = a2;
            ResetBatches();
            WidgetSetters.Text(statusLabel, ExlTableSet.LookupText(RunningText));
            running = true;
        }

        public void OnSweepStopped(int a1, int a2, int a3, int a4, int a5, List<StructAfkReward> a6, List<StructMonsterCount> a7) { OnSweepStopped(); }

        public void OnSweepStopped()
        {
            running = false;
            Reset();
        }

        public void OnSweepRewards(int a1, int a2, int a3, int a4, int a5, List<StructAfkReward> batches, List<StructMonsterCount> a7)
        {
            pollCountdown = a4;
            AddBatchRows(batches);
        }

        public void OnSweepFinished(int a1, int a2, int a3, int a4, int a5, List<StructAfkReward> a6, List<StructMonsterCount> a7) { }

        // The poll period is the interval, at least a second (the remainder of seconds by the
        // interval would be 0 whenever seconds is a multiple of it).
        public void Resume(int copyId, int value, int third, int interval, int seconds, List<StructAfkReward> batches, List<StructMonsterCount> seventh)
        {
            this.copyId = copyId;
            pollCountdown = interval;
            pollInterval = System.Math.Max(MinPollInterval, interval);
            secondsLeft = seconds;
            sweepValue = value;
            AddBatchRows(batches);
        }

        void AddBatchRows(List<StructAfkReward> batches)
        {
            if (batches != null)
                foreach (StructAfkReward batch in batches)
                    if (batch != null)
                        AddBatchRow(batch);
        }

        public void Stop()
        {
            if (running)
                MsgSender.Send10606(copyId);
            Reset();
        }

        public void StartOrFinish()
        {
            if (running)
            {
                string text = CopyTexts.Format(FinishText, (int)secondsLeft / 60 + 1);
                new Toast().ShowWithOptions(text, GameObjectGetter(), OnFinishConfirmed, null, Toast.NoDepth);
                return;
            }
            ResetBatches();
            List<SweepReward> rewards, second;
            if (!GameEventHub.ReadSweepRewards(copyId, out rewards, out second))
                return;
            List<SocketStruct113> pairs;
            GameEventHub.ToIdCountPairs(rewards, out pairs);
            int runs;
            switch (sweepOption)
            {
            case 0: runs = -1; break;
            case 1: runs = 2; break;
            case 2: runs = 4; break;
            case 3:
                string typed = countInput != null ? countInput.text : "";
                if (!int.TryParse(typed.Trim(), NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out runs) || runs <= 0)
                    return;
                break;
            default: runs = -1; break;
            }
            int id = copyId, option = extraOption;
            if (runs == -1)
            {
                Transform parent = TransformGetter().parent;
                new Toast().ShowWithOptions(ExlTableSet.LookupText(UntilDoneText) ?? "", parent != null ? parent.GameObjectGetter() : GameObjectGetter(),
                    () => MsgSender.Send10604(id, -1, option, pairs), null, UntilDoneDepth);
            }
            else
                MsgSender.Send10604(id, runs, option, pairs);
        }

        public void OnFinishConfirmed() { MsgSender.Send10607(copyId); }

        public void Reset()
        {
            batchCount = 0;
            extraOption = 0;
            WidgetSetters.Text(timeLabel, IdleTime);
            WidgetSetters.Text(statusLabel, ExlTableSet.LookupText(IdleText));
        }

        public void ResetRows()
        {
            if (rowContainer == null)
                return;
            ResetContainer(rowContainer, rowStart);
            rowCount = 0;
        }

        public void ResetBatches()
        {
            if (batchContainer == null)
                return;
            ResetContainer(batchContainer, batchStart);
            batchCount = 0;
        }

        static void ResetContainer(GameObject container, Vector3 home)
        {
            UIKitTools.DestroyChildren(container.transform);
            var spring = container.GetComponent<SpringMover>();
            if (spring != null)
                spring.enabled = false;
            container.transform.LocalPositionSetter(home);
        }

        public void AddRow(string text)
        {
            GameObject prefab = ScreenResources.LoadPrefab(TextRowPath);
            if (prefab == null || rowContainer == null)
                return;
            GameObject row = UIKitTools.AddChild(rowContainer, prefab);
            WidgetSetters.Text(row.SearchComponentInChildren<UITextWidget>(), text);
            rowCount++;
            Transform placed = row.transform;
            placed.LocalScaleSetter(new Vector3(1f, 1f, 1f));
            placed.LocalPositionSetter(new Vector3(0f, -0.5f * rowHeight - (rowHeight + rowGap) * rowCount, 0f));
            FollowContainer(row, rowContainer);
        }

        public void AddBatchRow(StructAfkReward batch)
        {
            GameObject prefab = ScreenResources.LoadPrefab(BatchRowPath);
            if (prefab == null || batchContainer == null)
                return;
            GameObject made = UIKitTools.AddChild(batchContainer, prefab);
            Transform placed = made.transform;
            Vector3 local = placed.LocalPositionGetter();
            placed.LocalPositionSetter(new Vector3(local.x, -0.5f * batchHeight - (batchHeight + batchGap) * batchCount, local.z));
            FollowContainer(made, batchContainer);
            var row = made.GetComponent<SweepBatchRow>();
            if (row != null)
            {
                WidgetSetters.Text(row.title, CopyTexts.Format(BatchTitleText, batch.Field1));
                FormatRewards(row, batch.Field2);
            }
            batchCount++;
        }

        static void FollowContainer(GameObject row, GameObject container)
        {
            var drag = row.SearchComponentInChildren<UIDragObject>();
            if (drag != null)
                drag.target = container.transform;
        }

        public static void FormatRewards(SweepBatchRow row, List<StructReward> rewards)
        {
            string line = "", items = "";
            if (rewards != null)
                foreach (StructReward reward in rewards)
                {
                    if (reward == null)
                        continue;
                    switch (reward.Field1)
                    {
                    case 1:
                        WidgetSetters.Text(row.firstLine, ExlTableSet.LookupText(3003) + Joining + reward.Field2.ToString(NumberFormat, CultureInfo.InvariantCulture));
                        break;
                    case 2:
                    case 4:
                    case 5:
                        if (line.Length > 0)
                            line += Separator;
                        int textId = reward.Field1 == 2 ? 3004 : reward.Field1 == 4 ? 3005 : 4031;
                        line += ExlTableSet.LookupText(textId) + Joining + reward.Field2.ToString(NumberFormat, CultureInfo.InvariantCulture);
                        break;
                    case 3:
                        items = AddItem(items, reward);
                        break;
                    }
                }
            WidgetSetters.Text(row.secondLine, line);
            WidgetSetters.Text(row.itemLine, items.Length > 0 ? items : ExlTableSet.LookupText(NoItemsText));
        }

        static string AddItem(string items, StructReward reward)
        {
            ExlTable table = ItemTables.Items;
            ExlRow_kx item = table != null ? table.GetRow((int)reward.Field2) : null;
            if (item == null)
                return items;
            if (items.Length > 0)
                items += ItemSeparator;
            object cell = item.GetCell(ExlColumnIndex007.quality);
            int quality;
            if (cell is int)
                quality = (int)cell;
            else if (!int.TryParse(cell as string ?? "", NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out quality))
                quality = -1;
            string qualityText = quality >= 0 ? QualityText(quality) : "";
            return items + QualityOpen + qualityText + QualityClose + (item.GetCell(ExlColumnIndex007.name) as string ?? "") + CountOpen
                + reward.Field3.ToString(CultureInfo.InvariantCulture);
        }

        // The colour code of a quality 0 to 7; the empty text for another.
        public static string QualityText(int index) { return index >= 0 && index < QualityTexts.Length ? QualityTexts[index] : ""; }

        public void ShowBatches()
        {
            if (batchCount == 1 || batchContainer == null)
                return;
            float y = (batchCount - 1) * batchHeight + (batchCount - 1) * batchGap - 0.5f * batchGap;
            batchContainer.transform.LocalPositionSetter(new Vector3(0f, y, 0f));
        }

        void Update() { Step(Time.deltaTime); }

        public void Step(float frameTime)
        {
            if (!running)
                return;
            tick += frameTime;
            if (tick >= 1f)
            {
                secondsLeft -= 1f;
                tick = 0f;
                if (secondsLeft <= 0f)
                {
                    secondsLeft = 0f;
                    pollCountdown = 0f;
                }
                ShowTimeLeft();
            }
            pollCountdown -= frameTime;
            if (pollCountdown <= 0f)
            {
                pollCountdown = pollInterval;
                MsgSender.Send10605(copyId);
            }
        }

        public void ShowTimeLeft()
        {
            float s = secondsLeft;
            int hours = (int)(s / 3600f);
            int minutes = (int)((s - hours * 3600f) / 60f);
            int seconds = (int)(s - hours * 3600f - minutes * 60f);
            WidgetSetters.Text(timeLabel, string.Format(CultureInfo.InvariantCulture, TimeFormat, hours, minutes, seconds));
        }
    }
}
