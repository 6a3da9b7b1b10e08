// The activity panel's grant list (grants by id, by text key and by a pair of keys, one column of
// rows claimed through RewardRow.OnClaim) and its bonus list (bonuses 1 to 4, asked for and claimed
// with request 10503, their rows claimed through ClaimBonus).
using System.Collections.Generic;
using System.Globalization;
using System.Text;
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.GameState.Activities;
using GameScripts.Screens.Common;
using GameScripts.Screens.Dialogs;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;
using Info = GameScripts.Tables.ExlColumnIndex058;
using Rule = GameScripts.Tables.ExlColumnIndex070;

namespace GameScripts.Screens.Activity
{
    public partial class ActivityPanel
    {
        public const string KeyedGrantTitle = "Gift";
        public const string NewBonusOpen = "[";
        public const string BonusSeparator = " [";
        public const string BonusRuleGap = ", ";
        public const string NewBonusGap = " ";
        public const int GrantRowSpacing = 109;
        public const int GrantClaimTitle = 9167;
        public const int NewBonusText = 9428;
        public const int TierRuleType = 1, LevelRuleType = 2;
        public const int TierRuleText = 3005, LevelRuleText = 4031;
        public const int CountBonus = 1, LevelBonus = 2, TierBonus = 3, ListBonus = 4;
        // The claim dialogs' texts and titles by bonus kind (1 to 4).
        public static readonly int[] BonusClaimTexts = { 6008, 6009, 6010, 9168 };
        public static readonly int[] BonusClaimTitles = { 9118, 9119, 9120, 9167 };

        // --- Grants ---

        public void RefreshGrants(object unused)
        {
            if (grantList != null)
                UIKitTools.DestroyChildrenImmediate(grantList.transform);
            int position = 0;
            BuildIdGrantRows(ref position);
            keyedRowIndex = position;
            BuildKeyedGrantRows(ref position);
            pairRowIndex = position;
            BuildPairGrantRows(ref position);
        }

        // A grant row at the position, its claim message to its own row; null without the prefab.
        GameObject AddGrantRow(int position, int kind, int id, int state, string key)
        {
            GameObject made = grantRowPrefab != null ? UIKitTools.AddChild(grantList, grantRowPrefab) : null;
            if (made == null)
                return null;
            made.transform.LocalPositionSetter(new Vector3(0, -GrantRowSpacing * position, 0));
            SetDragTarget(made, grantList);
            var grant = made.GetComponent<GrantRow>();
            if (grant != null && grant.claimButton != null)
            {
                var message = grant.claimButton.GetComponent<UINotifySender>();
                if (message != null)
                {
                    message.target = made;
                    message.functionName = RewardRow.ClaimMessage;
                }
            }
            var row = made.GetComponent<RewardRow>();
            if (row != null)
            {
                row.kind = kind;
                row.id = id;
                row.state = state;
                row.key = key;
            }
            return made;
        }

        static void SetGrantTexts(GameObject made, string title, string description, string rewards)
        {
            GrantRow grant = made != null ? made.GetComponent<GrantRow>() : null;
            if (grant == null)
                return;
            WidgetSetters.Text(grant.titleText, title);
            WidgetSetters.Text(grant.descText, description);
            WidgetSetters.Text(grant.rewardText, rewards);
        }

        void BuildIdGrantRows(ref int position)
        {
            foreach (IdGrant grant in Hub.idGrants)
            {
                if (grant == null)
                    continue;
                GameObject made = AddGrantRow(position++, RewardRow.IdGrantKind, grant.id, 0, null);
                SetGrantTexts(made, grant.title, grant.description, TableRewardText(grant.id));
                GrantRow view = made != null ? made.GetComponent<GrantRow>() : null;
                if (view != null)
                    view.kind = grant.id;
            }
        }

        void BuildKeyedGrantRows(ref int position)
        {
            foreach (KeyedGrant grant in Hub.keyedGrants)
            {
                if (grant == null)
                    continue;
                GameObject made = AddGrantRow(position++, RewardRow.KeyedGrantKind, 0, 0, grant.key);
                SetGrantTexts(made, KeyedGrantTitle, grant.description, RewardText.JoinRewards(grant.rewards));
                GrantRow view = made != null ? made.GetComponent<GrantRow>() : null;
                if (view != null)
                    view.key = grant.key;
            }
        }

        void BuildPairGrantRows(ref int position)
        {
            foreach (PairGrant grant in Hub.pairGrants)
            {
                if (grant == null)
                    continue;
                GameObject made = AddGrantRow(position++, RewardRow.PairGrantKind, grant.firstKey, grant.secondKey, null);
                SetGrantTexts(made, grant.title, grant.description, TableRewardText(grant.firstKey));
            }
        }

        // What a grant gives, by the grant table's row of its id, so that a row says it before its claim;
        // empty for a grant the table lacks.
        static string TableRewardText(int grantId)
        {
            StructReward reward = GrantTables.Instance.Reward(grantId);
            return reward != null ? RewardText.JoinRewards(new List<StructReward> { reward }) : "";
        }

        void ShowGrantDialog(List<StructReward> rewards)
        {
            RewardText.ShowRewards(ExlTableSet.GetText(GrantClaimTitle) ?? "", noticeParent, rewards, DialogDepth);
        }

        // Every claim ends with the list rebuilt and the claimable bonuses asked for anew.
        void FinishGrantClaim()
        {
            RefreshGrants(null);
            BonusQuery.Changed();
            BonusQuery.Ask(BonusQuery.Claimable);
        }

        public void OnIdGrantClaimed(int id, List<StructReward> rewards)
        {
            IdGrant found = Hub.idGrants.FindLast(g => g != null && g.id == id);
            ShowGrantDialog(rewards);
            if (found != null)
                Hub.idGrants.Remove(found);
            FinishGrantClaim();
        }

        public void OnKeyedGrantClaimed(KeyedGrantClaim claim)
        {
            if (claim == null)
                return;
            KeyedGrant found = Hub.keyedGrants.FindLast(g => g != null && g.key == claim.key);
            ShowGrantDialog(found != null ? found.rewards : claim.rewards);
            if (found != null)
                Hub.keyedGrants.Remove(found);
            FinishGrantClaim();
        }

        public void OnPairGrantClaimed(int firstKey, int secondKey, List<StructReward> rewards)
        {
            PairGrant found = Hub.pairGrants.FindLast(g => g != null && g.firstKey == firstKey && g.secondKey == secondKey);
            ShowGrantDialog(rewards);
            if (found != null)
                Hub.pairGrants.Remove(found);
            FinishGrantClaim();
        }

        // --- Bonuses ---

        // Type 0 answers the claimable query and only keeps the list; any other type rebuilds the
        // rows, and a claim result (type above 0) shows its dialog and asks again.
        public void OnBonusList(int type, List<BonusItem> bonuses, List<StructReward> rewards, int extra)
        {
            claimableBonuses = bonuses;
            bonusRows = new List<GameObject>();
            if (type == 0)
                return;
            if (bonusList != null)
                UIKitTools.DestroyChildrenImmediate(bonusList.transform);
            // The grant rows share their container with bonus 4: they are built again first, so that a
            // bonus answer leaves the grants shown.
            RefreshGrants(null);
            int index = 0;
            foreach (BonusItem bonus in bonuses ?? new List<BonusItem>())
            {
                int i = index++;
                if (bonus != null)
                    AddBonusRow(bonus, i);
            }
            if (type < 0)
                return;
            ShowBonusDialog(type, rewards, extra);
            BonusQuery.Ask(BonusQuery.Claimable);
            BonusQuery.Ask(BonusQuery.FullList);
        }

        void AddBonusRow(BonusItem bonus, int index)
        {
            bool listBonus = bonus.bonusId == ListBonus;
            GameObject parent = listBonus ? grantList : bonusList;
            GameObject made = grantRowPrefab != null ? UIKitTools.AddChild(parent, grantRowPrefab) : null;
            if (made == null)
                return;
            made.transform.LocalPositionSetter(listBonus ? Vector3.Zero : new Vector3(0, GrantRowSpacing - GrantRowSpacing * index, 0));
            ShowBonusState(made, bonus.state);
            // A claimed bonus 4 row is hidden (it would still draw and take touches elsewhere).
            if (listBonus && bonus.state != 0)
                made.SetActive(false);
            bonusRows.Add(made);
            var row = made.GetComponent<GrantRow>();
            if (row != null)
            {
                ExlTable info = ExlTableSet.ConfigTable058;
                ExlRow_kx infoRow = info != null ? info.GetRow(bonus.bonusId) : null;
                string name = CellText(infoRow, Info.bonusName);
                WidgetSetters.Text(row.titleText, bonus.state == 0 ? NewBonusOpen + ExlTableSet.GetText(NewBonusText) + ClosingLiteral + NewBonusGap + name : name);
                row.kind = bonus.bonusId;
                WidgetSetters.Text(row.descText, CellText(infoRow, Info.bonusDescription));
                if (bonus.bonusId == LevelBonus)
                    WidgetSetters.Text(row.rewardText, LevelBonusText());
                else if (bonus.bonusId == TierBonus)
                    WidgetSetters.Text(row.rewardText, TierBonusText());
                else if (listBonus)
                    WidgetSetters.Text(row.rewardText, "");
                if (row.claimButton != null)
                {
                    var message = row.claimButton.GetComponent<UINotifySender>();
                    if (message != null)
                        message.target = GameObjectGetter();
                }
            }
            SetDragTarget(made, parent);
        }

        static string CellText(ExlRow_kx row, int column)
        {
            object cell = row != null ? row.GetCell(column) : null;
            return cell != null ? ExlTableScan.TextForm(cell) : "";
        }

        void ShowBonusDialog(int type, List<StructReward> rewards, int extra)
        {
            string text = "", title = "";
            if (type >= CountBonus && type <= ListBonus)
            {
                text = GameDataText.Format(BonusClaimTexts[type - 1], BonusClaimArgument(type, extra), RewardText.JoinRewards(rewards));
                title = ExlTableSet.GetText(BonusClaimTitles[type - 1]) ?? "";
            }
            new RewardDialog(text, title, noticeParent, DialogDepth);
        }

        // Bonus 1: the player's bonus-1 counter, at most the cap table's rows; 2: the answer's extra
        // value; 3: the name of the player's tier; 4: nothing.
        static string BonusClaimArgument(int type, int extra)
        {
            switch (type)
            {
            case CountBonus:
                ExlTable cap = ExlTableSet.ConfigTable095;
                long counter = Player != null ? ContractFields.SelfCounter(Player) : 0;
                return System.Math.Min(counter, cap != null ? cap.RowCount : 0).ToString(CultureInfo.InvariantCulture);
            case LevelBonus:
                return extra.ToString(CultureInfo.InvariantCulture);
            case TierBonus:
                return TierLookup.TierNameOfAmount(PlayerAmount);
            default:
                return "";
            }
        }

        static SocketStruct102 Player { get { return Hub.Player; } }
        static long PlayerAmount { get { return Player != null ? Player.Field4 : 0; } }

        // State 0 claimable, 1 claimed, anything else not claimable.
        public static void ShowBonusState(GameObject made, int state)
        {
            GrantRow row = made != null ? made.GetComponent<GrantRow>() : null;
            if (row == null)
                return;
            WidgetSetters.Text(row.stateText, GameEventHub.GetTextOrEmpty(state == 1 ? ClaimedText : ClaimText));
            WidgetSetters.Enabled(row.claimButton, state == 0);
        }

        public void ClaimBonus(GameObject button)
        {
            Transform parent = button != null ? button.transform.parent : null;
            GrantRow row = parent != null ? parent.GameObjectGetter().GetComponent<GrantRow>() : null;
            if (row == null)
                return;
            BonusQuery.Changed();
            BonusQuery.Ask(row.kind);
        }

        public string TierBonusText()
        {
            int tier = TierLookup.TierOfAmount(PlayerAmount);
            if (tier == TierLookup.NoTier)
                return "";
            return BonusRuleText(TierRuleType, TierRuleText, (lower, upper) => upper == tier);
        }

        public string LevelBonusText()
        {
            int level = Hub.activityData != null ? Hub.activityData.level : 0;
            return BonusRuleText(LevelRuleType, LevelRuleText, (lower, upper) => lower <= level && level <= upper);
        }

        // One entry per rule row of the type that matches: the text, the separator, the value, the
        // closing literal; entries apart by a gap, so that they do not run into each other.
        static string BonusRuleText(int type, int textId, System.Func<int, int, bool> matches)
        {
            ExlTable table = ExlTableSet.ConfigTable070;
            var text = new StringBuilder();
            for (int i = 0; table != null && i < table.RowCount; i++)
            {
                object id = table.GetCellAt(i, Rule.id);
                ExlRow_kx row = id is int ? table.GetRow((int)id) : null;
                if (row == null)
                    continue;
                object rowType = row.GetCell(Rule.bonusType), lower = row.GetCell(Rule.bonusLower), upper = row.GetCell(Rule.bonusUpper);
                if (!(rowType is int) || (int)rowType != type || !(lower is int) || !(upper is int) || !matches((int)lower, (int)upper))
                    continue;
                int value;
                int.TryParse(CellText(row, Rule.bonusValue), NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out value);
                if (text.Length > 0)
                    text.Append(BonusRuleGap);
                text.Append(ExlTableSet.GetText(textId)).Append(BonusSeparator).Append(value.ToString(CultureInfo.InvariantCulture)).Append(ClosingLiteral);
            }
            return text.ToString();
        }
    }
}
