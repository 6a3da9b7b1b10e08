// The union draw: three participant slots (name and class portrait), the join button and caption,
// the player's contribution, a finished draw's rewards in a message box and the past draws as one
// multi-line history row. After a result the slots wait 3 s before they are drawn again.
using System.Collections.Generic;
using System.Globalization;
using System.Text;
using GameScripts.GameData;
using GameScripts.Net;
using GameScripts.Screens.Character;
using GameScripts.Screens.Common;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class UnionDrawPanel : MonoBehaviour
    {
        public const int JoinCounter = 25;
        public const int JoinText = 3202;
        public const int JoinedText = 3278;
        public const int ResultTitle = 9142;
        public const int HistoryTitle = 3257;
        public const int ValueAText = 3266;
        public const int ValueBText = 3267;
        public const int LostText = 3265;
        public const int MessageDepth = -500;
        public const long ContributionThreshold = 100000;
        public const string EffectObjectName = "UnionDrawEffect";
        public const string RewardSeparator = ", ";
        public const string LineSeparator = "\n";
        public const string TitleFormat = "[ffd700]{0}[-]";
        public const string NameFormat = "{0}: ";
        public const string WonFormat = "{0} {1}";
        public const string SlotLog = "union draw slot ";

        public static readonly string ResultLook;

        static readonly string[] PortraitSprites = { "portrait class 0", "portrait class 2", "portrait class other" };
        static readonly Vector3[] PortraitScales = { new Vector3(73, 85, 1), new Vector3(80, 86, 1), new Vector3(69, 84, 1) };

        public GameObject historyGrid;
        public GameObject historyRowPrefab;
        public List<UITextWidget> slotNames = new List<UITextWidget>();
        public List<UIImageWidget> slotPortraits = new List<UIImageWidget>();
        public NumberLabel contributionLabel;
        public UITextSetter joinCaption;
        public UIStateButton joinButton;
        public PreviewAvatarBinder lookSwap;
        public float cooldown;
        public float cooldownLength;
        public bool slotsShown;

        static UnionDrawPanel() { ResultLook = "union draw win"; }

        public UnionDrawPanel()
        {
            cooldownLength = 3.0f;
            slotsShown = true;
        }

        static UnionModel Union { get { return UnionScreens.Union; } }

        void Start() { Open(); }

        void OnDestroy() { Close(); }

        void Update() { Tick(); }

        public void Open()
        {
            MsgSender.Send151();
            MsgSender.Send148();
            UnionModel union = Union;
            union.DrawSlotsChanged += RefreshSlots;
            union.DrawHistoryArrived += BuildHistory;
            union.DrawResult += OnDrawResult;
            UnionScreens.Hub.PlayerCountChanged += RefreshJoinCaption;
            union.TotalBChanged += RefreshContribution;
            RefreshContribution(union.Contribution);
            RefreshJoinCaption(JoinCounter);
            if (lookSwap == null)
            {
                GameObject effect = GameObject.Find(EffectObjectName);
                if (effect != null)
                    lookSwap = effect.GetComponent<PreviewAvatarBinder>();
            }
        }

        public void Close()
        {
            UnionModel union = Union;
            union.DrawSlotsChanged -= RefreshSlots;
            union.DrawHistoryArrived -= BuildHistory;
            union.DrawResult -= OnDrawResult;
            UnionScreens.Hub.PlayerCountChanged -= RefreshJoinCaption;
            union.TotalBChanged -= RefreshContribution;
            MsgSender.Send152();
        }

        public void Tick()
        {
            if (cooldown <= 0f)
                return;
            cooldown -= Time.deltaTime;
            if (cooldown <= 0f)
            {
                slotsShown = true;
                WidgetSetters.Enabled(joinButton, true);
                RefreshSlots();
            }
        }

        public static string ClassSprite(int jobClass) { return PortraitSprites[PortraitRow(jobClass)]; }

        public static Vector3 ClassScale(int jobClass) { return PortraitScales[PortraitRow(jobClass)]; }

        static int PortraitRow(int jobClass) { return jobClass == 0 ? 0 : jobClass == 2 ? 1 : 2; }

        public static string RewardText(int type, long value, int count) { return UnionRewardTexts.RewardText(type, value, count); }

        public static string RewardTextShort(int type, long value, int count) { return UnionRewardTexts.RewardTextShort(type, value, count); }

        // Nothing while the slots cool down; then the first three participants.
        public void RefreshSlots()
        {
            if (!slotsShown)
                return;
            for (int i = 0; i < slotNames.Count; i++)
                UnionScreens.Show(slotNames[i], "");
            foreach (UIImageWidget portrait in slotPortraits)
                if (portrait != null)
                    portrait.GameObjectGetter().SetActive(false);
            List<int> ids = Union.DrawSlots;
            long own = UnionScreens.OwnId();
            for (int i = 0; i < ids.Count && i < slotNames.Count && i < slotPortraits.Count; i++)
            {
                Debug.LogMessage(SlotLog + ids[i].ToString(CultureInfo.InvariantCulture));
                StructTradeUnionMember member = Union.FindMember(ids[i]);
                if (member == null)
                    continue;
                UnionScreens.Show(slotNames[i], UnionTexts.Shown(member.Field3));
                UIImageWidget portrait = slotPortraits[i];
                if (portrait != null)
                {
                    portrait.GameObjectGetter().SetActive(true);
                    portrait.SetSpriteName(ClassSprite(member.Field9));
                    portrait.GameObjectGetter().transform.LocalScaleSetter(ClassScale(member.Field9));
                }
                if (ids[i] == own && joinButton != null)
                    joinButton.SetEnabled(false);
            }
        }

        public void OnDrawResult(object part)
        {
            cooldown = cooldownLength;
            slotsShown = false;
            if (lookSwap != null && lookSwap.GameObjectGetter() != null)
            {
                lookSwap.GameObjectGetter().SetActiveRecursively(true);
                lookSwap.ApplyExtraLook(ResultLook);
            }
            string text = JoinRewards(UnionModel.ListOf<StructReward>(part));
            if (text.Length > 0)
                MessageBox.Show(text, ExlTableSet.GetText(ResultTitle) ?? "", this.GameObjectGetter(), MessageDepth);
        }

        // The non-empty reward texts, separated.
        static string JoinRewards(List<StructReward> rewards)
        {
            var text = new StringBuilder();
            foreach (StructReward reward in rewards)
            {
                if (reward == null)
                    continue;
                string line = RewardText(reward.Field1, reward.Field2, reward.Field3);
                if (line.Length == 0)
                    continue;
                if (text.Length > 0)
                    text.Append(RewardSeparator);
                text.Append(line);
            }
            return text.ToString();
        }

        // All past draws in one row.
        public void BuildHistory(object part)
        {
            UnionScreens.ClearRows(historyGrid);
            var total = new StringBuilder();
            foreach (StructUnionDrawRecord record in UnionModel.ListOf<StructUnionDrawRecord>(part))
            {
                if (record == null)
                    continue;
                total.Append(string.Format(CultureInfo.InvariantCulture, TitleFormat, ExlTableSet.GetText(HistoryTitle) ?? "")).Append(LineSeparator);
                string valueA = UnionTexts.Text(ValueAText, record.Field3);
                string valueB = UnionTexts.Text(ValueBText, record.Field4);
                string rewards = JoinRewards(record.Field2 != null ? record.Field2.Field1 : new List<StructReward>());
                var lines = new StringBuilder();
                foreach (StructUnionDrawPlayer player in record.Field1)
                {
                    if (player == null)
                        continue;
                    if (lines.Length > 0)
                        lines.Append(LineSeparator);
                    lines.Append(string.Format(CultureInfo.InvariantCulture, NameFormat, UnionTexts.Shown(player.Field1)));
                    lines.Append(player.Field2 < 1 ? string.Format(CultureInfo.InvariantCulture, WonFormat, valueB, rewards)
                                                   : ExlTableSet.GetText(LostText) ?? "");
                }
                total.Append(lines).Append(LineSeparator).Append(valueA).Append(LineSeparator);
            }
            TextRow row = UnionScreens.AddRow<TextRow>(historyGrid, historyRowPrefab);
            if (row != null)
                row.SetText(total.ToString());
            UnionScreens.Reposition(historyGrid);
        }

        // The counter's argument is not read: the caption follows counter 25.
        public void RefreshJoinCaption(GCPlayerCount_kx changed) { RefreshJoinCaption((int)changed); }

        public void RefreshJoinCaption(int ignored)
        {
            UnionScreens.Show(joinCaption, ExlTableSet.GetText(UnionScreens.Hub.GetPlayerCount(JoinCounter) == 0 ? JoinText : JoinedText));
        }

        public void RefreshContribution(long value)
        {
            if (contributionLabel == null)
                return;
            contributionLabel.threshold = ContributionThreshold;
            contributionLabel.SetValue(value);
        }

        public void JoinDraw() { MsgSender.Send149(); }
    }
}
