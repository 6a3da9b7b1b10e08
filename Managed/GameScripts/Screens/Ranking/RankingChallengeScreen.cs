// The ranking challenge screen: the players ranked around the player (the own entry taken out and
// its reward shown), the latest challenges, the state of the rank reward and its claim, and the
// attempts with their purchase. It listens to the hub's ranking model while enabled.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.Text;
using GameScripts.GameData.Achievements;
using GameScripts.GameState;
using GameScripts.GameState.Activities;
using GameScripts.Net;
using GameScripts.Screens.Common;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Tips;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Ranking
{
    public class RankingChallengeScreen : MonoBehaviour
    {
        public const int BoughtCountId = 9;
        public const string CleanupEventName = "RankingChallengeCleanup";
        public const int RewardTextId = 4032, RankTitleTextId = 4049, AttemptsTextId = 4007, NoRankTextId = 4039;
        public const int NoPurchaseTextId = 49, NoPurchaseLeftTextId = 9441, PriceTextId = 6004;
        public const int ClaimOpenTextId = 9424, ClaimedTextId = 3404, ClaimNoticeTextId = 6009, ClaimNoticeTitleTextId = 9119;
        public const int RankRewardKind = 2;
        public const int TipDepth = -500;
        public const int OpenUpperBound = 99999;
        public const string TitleLiteral = "Lv.";
        public const string TitleSeparator = " ";
        public const string Sep = ": ";
        public const string End = " ";
        public const string ItemFormat = "{0} x{1} ";
        public static readonly string[] PortraitPaths = { "ui/ranking/portrait0", "ui/ranking/portrait1", "ui/ranking/portrait2" };

        public UIStateButton claimButton;
        public UITextWidget claimStatusLabel;
        public RankingEntryRow[] rows;
        public GameObject[] logLabels;
        public UITextWidget rewardLabel;
        public UITextureWidget portrait;
        public UITextWidget titleLabel;
        public UITextWidget rankTitleLabel;
        public UITextWidget scoreLabel;
        public UITextWidget attemptsLabel;
        public GameObject buyButton;
        public string rewardText = "";
        public string rankText = "";
        public int shownRank;

        static Action confirmPurchase;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static PvaiModel Model { get { return Hub.pvaiModel; } }

        static string Text(int id) { return ExlTableSet.GetText(id) ?? ""; }
        static string Format(int id, params object[] args) { return GameEventHub.FormatOrRaw(Text(id), args); }
        static string Number(int n) { return n.ToString(CultureInfo.InvariantCulture); }

        static SocketStruct102 Self { get { return Hub.Player ?? new SocketStruct102(); } }

        void Start()
        {
            if (portrait != null)
                ShowPortrait(PlayerFields.CharacterKind(Self));
            titleLabel.SetText(TitleLiteral + Number(PlayerFields.Level(Self)) + TitleSeparator + PlayerFields.Name(Self));
            if (Model.Logs == null)
                MsgSender.Send11202();
        }

        void OnEnable()
        {
            Model.On11201 += OnListArrived;
            Model.LogsChanged += OnLogsChanged;
            Model.LogAdded += OnChallengeResult;
            Model.SecondCountChanged += OnAttemptsChanged;
            Hub.Signal070 += OnPendingRecords;
            Hub.CleanupRequested += OnCleanup;
            BonusQuery.Ask(BonusQuery.FullList);
            buyButton.SetActiveRecursively(true);
            ShowPurchaseState();
            rankTitleLabel.SetText(Text(RankTitleTextId));
            scoreLabel.SetText(Number(Model.PairFirst));
            attemptsLabel.SetText(Format(AttemptsTextId, Hub.GetPlayerCount(RankingEntryRow.AttemptsCountId)));
            MsgSender.Send11201();
            foreach (RankingEntryRow row in rows)
                row.GameObjectGetter().SetActiveRecursively(false);
            foreach (GameObject slot in logLabels)
                slot.SetActiveRecursively(false);
            RefreshLog();
        }

        void OnDisable()
        {
            Model.On11201 -= OnListArrived;
            Model.LogsChanged -= OnLogsChanged;
            Model.LogAdded -= OnChallengeResult;
            Model.SecondCountChanged -= OnAttemptsChanged;
            Hub.Signal070 -= OnPendingRecords;
            Hub.CleanupRequested -= OnCleanup;
        }

        void OnCleanup() { ScreenResources.CleanUp(CleanupEventName); }

        // A purchase left enables the buy button; none raises text 49 and leaves the button as it is.
        void ShowPurchaseState()
        {
            if (Hub.remainingCounts.CheckRemaining())
                buyButton.GetComponent<UIStateButton>().SetEnabled(true);
            else
                GameEventHub.RaiseTextMessage(NoPurchaseTextId, null);
        }

        void ShowPortrait(int type)
        {
            Texture2D texture = type >= 0 && type < PortraitPaths.Length ? Resources.LoadByPath(PortraitPaths[type]) as Texture2D : null;
            Material material = portrait.GetMaterial();
            if (material != null)
                material.MainTextureSetter(texture);
            portrait.SnapToPixels();
            portrait.SetDepth(1);
        }

        // Larger rank first; equal ranks compare equal.
        public static int CompareByRankDescending(StructPvaiPlayer a, StructPvaiPlayer b) { return b.Field1.CompareTo(a.Field1); }

        public void OnListArrived(object list)
        {
            var entries = new List<StructPvaiPlayer>();
            long own = Self.Field1;
            foreach (object item in list as System.Collections.IEnumerable ?? new object[0])
            {
                var entry = item as StructPvaiPlayer;
                if (entry == null)
                    continue;
                if (entry.Field3 == own)
                {
                    ComputeRankReward(entry.Field1);
                    rewardLabel.SetText(Format(RewardTextId, rankText, rewardText));
                    continue;
                }
                entries.Add(entry);
            }
            entries.Sort(CompareByRankDescending);
            for (int i = 0; i < entries.Count && i < rows.Length; i++)
            {
                rows[i].GameObjectGetter().SetActiveRecursively(true);
                rows[i].Show(entries[i]);
            }
        }

        void OnLogsChanged(List<StructPvaiLog> logs) { RefreshLog(); }

        public void OnChallengeResult(S2CStructPvaiEnd result)
        {
            RefreshLog();
            if (result.Field1 == 1 || result.Field1 == 4)
                MsgSender.Send11201();
        }

        // The count comes from the server's message; the purchases are the server's count too.
        public void OnAttemptsChanged(int value)
        {
            Hub.remainingCounts.SetUsed9(Math.Max(0, Hub.GetPlayerCount(BoughtCountId)));
            attemptsLabel.SetText(Format(AttemptsTextId, value));
            ShowPurchaseState();
        }

        public void RefreshLog()
        {
            List<StructPvaiLog> logs = Model.Logs;
            if (!GameObjectGetter().activeInHierarchy || logs == null)
                return;
            for (int i = 0; i < logs.Count && i < logLabels.Length; i++)
            {
                string line = LogLine(logs[i]);
                logLabels[i].SetActiveRecursively(true);
                if (line != null)
                    logLabels[i].GetComponent<UITextWidget>().SetText(line);
            }
        }

        // Kind in field 1, name in field 3, the two values in fields 4 and 5; none for another kind.
        public static string LogLine(StructPvaiLog log)
        {
            string name = log.Field3 ?? "";
            int a = log.Field4, b = log.Field5;
            switch (log.Field1)
            {
                case 1: return a != b ? Format(4022, name, a) : Format(4037, name);
                case 2: return Format(4023, name);
                case 3: return Format(4024, name);
                case 4: return a >= 0 ? Format(4025, name, Number(a)) : Format(4040, name, Text(4038));
                default: return null;
            }
        }

        public void ComputeRankReward(int rank)
        {
            shownRank = rank;
            rankText = rank < 0 ? Text(NoRankTextId) : Number(rank);
            rewardText = "";
            ExlTable table = RankRewardTable.Instance.Table;
            CheckedRow chosen = null;
            for (int i = 0; table != null && i < table.RowCount; i++)
            {
                var cells = new CheckedRow("Rank reward", table, table.GetRowAt(i));
                int lower = cells.Int(RankRewardTable.LowerColumn);
                int upper = cells.Int(RankRewardTable.UpperColumn);
                if (!cells.Ok)
                    continue;
                if (upper < 0)
                    upper = OpenUpperBound;
                if (i == table.RowCount - 1 || (lower <= rank && rank <= upper))
                {
                    chosen = cells;
                    break;
                }
            }
            if (chosen == null)
                return;
            var text = new StringBuilder();
            for (int slot = 0; slot < RankRewardTable.SlotCount; slot++)
            {
                int kind = chosen.Int(RankRewardTable.KindColumn(slot));
                string value = chosen.Text(RankRewardTable.ValueColumn(slot));
                int amount = chosen.Int(RankRewardTable.AmountColumn(slot));
                if (!chosen.Ok)
                    return;
                text.Append(SlotText(kind, value, amount));
            }
            rewardText = text.ToString();
        }

        static string SlotText(int kind, string value, int amount)
        {
            switch (kind)
            {
                case 1: return Text(3003) + Sep + value + End;
                case 2: return Text(3004) + Sep + value + End;
                case 3: return ItemList(value, amount);
                case 4: return Text(3005) + Sep + value + End;
                case 5: return value + Sep + Text(3006) + End;
                default: return "";
            }
        }

        // The items of the comma-separated ids that the own character type may take (restriction -1
        // or exactly 1 << type); pieces that are no number and cells that are no number are skipped.
        static string ItemList(string ids, int amount)
        {
            var text = new StringBuilder();
            ExlTable items = ExlTableSet.ConfigTable007;
            int type = PlayerFields.CharacterKind(Self);
            foreach (string piece in ids.Split(','))
            {
                int id;
                if (!int.TryParse(piece, NumberStyles.Integer, CultureInfo.InvariantCulture, out id) || items == null || !items.HasRow(id))
                    continue;
                object restriction = items.GetCell(id, ExlColumnIndex007.classMask);
                if (!(restriction is int))
                {
                    ExlTableLog.Warning("Rank reward: item " + id + " has no number as its class restriction; it is left out");
                    continue;
                }
                int mask = (int)restriction;
                if (mask == -1 || mask == 1 << type)
                    text.Append(string.Format(CultureInfo.InvariantCulture, ItemFormat, items.GetCell(id, ExlColumnIndex007.name), amount));
            }
            return text.ToString();
        }

        public void OnPendingRecords(int requestKind, List<StructKeyValue> records, List<StructReward> rewards, int amount)
        {
            if (requestKind == 0)
                return;
            foreach (StructKeyValue record in records ?? new List<StructKeyValue>())
            {
                if (record.Field1 != RankRewardKind)
                    continue;
                claimStatusLabel.SetText(GameEventHub.GetTextOrEmpty(record.Field2 == 1 ? ClaimedTextId : ClaimOpenTextId) ?? "");
                claimButton.SetEnabled(record.Field2 == 0);
            }
            if (requestKind != RankRewardKind)
                return;
            string first = GameEventHub.FormatOrRaw(ExlTableSet.LookupText(ClaimNoticeTextId) ?? "", new object[] { amount, RewardText.JoinRewards(rewards) });
            new TimedTip().ShowAt(first, ExlTableSet.LookupText(ClaimNoticeTitleTextId), GameObjectGetter(), null, TipDepth);
        }

        public void RequestClaim() { BonusQuery.Ask(RankRewardKind); }

        // The price of the next attempt: 5 for each bought so far and the next one, at most 200; no
        // record counts as none bought.
        public static int AttemptPrice(int bought) { return Math.Min(200, 5 * (Math.Max(0, bought) + 1)); }

        public void BuyAttempts()
        {
            if (!Hub.remainingCounts.CheckRemaining())
            {
                GameEventHub.RaiseTextMessage(NoPurchaseLeftTextId, null);
                return;
            }
            if (confirmPurchase == null)
                confirmPurchase = () => MsgSender.Send11205();
            new Toast().ShowWithOptions(Format(PriceTextId, AttemptPrice(Hub.GetPlayerCount(BoughtCountId))), GameObjectGetter(), confirmPurchase, null, Toast.NoDepth);
        }
    }
}
