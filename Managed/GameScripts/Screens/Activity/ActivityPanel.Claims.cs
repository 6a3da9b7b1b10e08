// The activity panel's claim results: each claim floats a green text up from the row's button,
// marks the row claimed and lists the rewards in a dialog; a state change also updates the hub's
// model, so a refill shows it without an answer. Also the badge that marks something to claim and
// the gift code.
using System.Collections.Generic;
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.GameState.Activities;
using GameScripts.Net;
using GameScripts.Screens.Common;
using GameScripts.Screens.Dialogs;
using GameScripts.Screens.Effects;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Screens.Activity
{
    public partial class ActivityPanel
    {
        public const string FloatingTextPrefab = "ui/shared/rising text";
        public const string ClearedCodeText = "";
        public const int DialogDepth = -500;
        public const int FloatText = 9173;
        public const int RewardTitle = 9439;
        public const int CodeRewardText = 9426;
        public const int CodeRewardTitle = 9427;
        public const int EmptyCodeMessage = 9416;
        public static readonly Color FloatColor = new Color(0, 1, 0, 1);
        public static readonly Vector3 FloatOffset = new Vector3(0, 20, 0);

        // Every present row, in array order.
        IEnumerable<RewardRow> Rows()
        {
            foreach (GameObject made in rows)
            {
                RewardRow row = made != null ? made.GetComponent<RewardRow>() : null;
                if (row != null)
                    yield return row;
            }
        }

        void ShowRewardDialog(List<StructReward> rewards)
        {
            RewardText.ShowRewards(ExlTableSet.GetText(RewardTitle) ?? "", noticeParent, rewards, DialogDepth);
        }

        // The dialogs of every entry with the id in the records.
        void ShowEntryDialogs(List<ActivityRecord> records, int id)
        {
            foreach (var entry in ActivityRecord.EntriesWithId(records, id))
                ShowRewardDialog(entry.rewards);
        }

        void MarkRowClaimed(RewardRow row)
        {
            FloatClaimText(row);
            WidgetSetters.Text(row.stateText, GameEventHub.GetTextOrEmpty(ClaimedText));
            WidgetSetters.Enabled(row.claimButton, false);
        }

        public void FloatClaimText(RewardRow row)
        {
            GameObject parent = row.claimButton != null ? row.claimButton.GameObjectGetter() : null;
            RisingTextPopup.Spawn(FloatingTextPrefab, parent, ExlTableSet.GetText(FloatText), FloatColor, FloatOffset);
        }

        public void OnSpecialRewardClaimed(int id)
        {
            SpecialActivities special = Hub.specialActivities;
            foreach (RewardRow row in Rows())
            {
                if (row.kind != RewardRow.SpecialKind || row.id != id)
                    continue;
                MarkRowClaimed(row);
                if (special != null && special.specialStates != null)
                    foreach (ActivityState state in special.specialStates)
                        if (state != null && state.id == id)
                            state.value = ActivityState.Claimed;
                row.state = RewardRow.Claimed;
                if (special != null)
                    ShowEntryDialogs(special.specialRecords, id);
            }
            LayoutRows();
            UpdateBadge();
        }

        public void OnDayRewardClaimed(int id)
        {
            SpecialActivities special = Hub.specialActivities;
            foreach (RewardRow row in Rows())
            {
                if (row.kind != RewardRow.DayKind || row.id != id)
                    continue;
                MarkRowClaimed(row);
                if (special != null)
                {
                    special.claimedDay = id;
                    ShowEntryDialogs(special.dayRecords, id);
                }
            }
        }

        public void OnActivityStateChanged(int kind, int id, int newState)
        {
            ActivityData data = Hub.activityData;
            foreach (RewardRow row in Rows())
            {
                if (row.kind != kind || row.id != id)
                    continue;
                FloatClaimText(row);
                bool claimable = newState == RewardRow.Claimable;
                WidgetSetters.Text(row.stateText, GameEventHub.GetTextOrEmpty(claimable ? ClaimText : ClaimedText));
                WidgetSetters.Enabled(row.claimButton, claimable);
                if (data != null && data.stateGroups != null)
                    foreach (ActivityStateGroup group in data.stateGroups)
                        if (group != null && group.kind == kind)
                            foreach (ActivityState state in group.states)
                                if (state != null && state.id == id)
                                    state.value = newState;
                row.state = newState;
                if (data != null)
                    ShowEntryDialogs(data.activities, id);
            }
            LayoutRows();
            BonusQuery.Changed();
            UpdateActivityBadge();
        }

        public void OnStageRewardClaimed(StageClaim claim)
        {
            StageEvent stage = Hub.stageEventHolder.record;
            if (claim == null || stage == null)
                return;
            foreach (List<StageItem> items in new[] { stage.firstItems, stage.secondItems })
            {
                StageItem item = items != null ? items.Find(i => i != null && i.id == claim.id) : null;
                if (item == null)
                    continue;
                item.state = claim.state;
                MarkClaimedById(claim.id, claim.rewards);
            }
        }

        public void MarkClaimedById(int id, List<StructReward> rewards)
        {
            foreach (RewardRow row in Rows())
            {
                if (row.id != id)
                    continue;
                MarkRowClaimed(row);
                row.state = RewardRow.Claimed;
                ShowRewardDialog(rewards);
            }
            LayoutRows();
        }

        public void OnCodeRedeemed(List<StructReward> rewards)
        {
            FloatCodeText();
            ClearCodeInput();
            string text = GameDataText.Format(CodeRewardText, "", RewardText.JoinRewards(rewards));
            new RewardDialog(text, ExlTableSet.GetText(CodeRewardTitle) ?? "", noticeParent, DialogDepth);
        }

        public void FloatCodeText()
        {
            RisingTextPopup.Spawn(FloatingTextPrefab, codeEffectAnchor, ExlTableSet.GetText(FloatText), FloatColor, FloatOffset);
        }

        public void ClearCodeInput()
        {
            if (codeInput != null)
                codeInput.SetText(ClearedCodeText);
        }

        public void SubmitCode()
        {
            string code = codeInput != null ? codeInput.text : "";
            if (string.IsNullOrEmpty(code))
            {
                GameEventHub.RaiseTextMessage(EmptyCodeMessage, new object[0]);
                return;
            }
            MsgSender.Send12101(code);
        }

        // --- Badge ---

        public void RefreshBadge()
        {
            if ((Hub.activityData != null && Hub.activityData.stateGroups != null) || (Hub.specialActivities != null && Hub.specialActivities.specialStates != null))
                UpdateBadge();
            else
                SetBadge(false);
        }

        void SetBadge(bool on)
        {
            if (badge != null)
                badge.SetActive(on);
        }

        public void UpdateBadge()
        {
            if (Hub.activityData != null && Hub.activityData.stateGroups != null)
                UpdateActivityBadge();
            SpecialActivities special = Hub.specialActivities;
            if (special == null)
                return;
            if (special.specialStates != null && special.specialStates.Exists(s => s != null && s.value == ActivityState.Claimable))
                SetBadge(true);
            if (special.dayRecord != null && special.dayClaimedFlag == 0)
                SetBadge(true);
        }

        // Lit while an activity state is claimable; dimmed when none is and no bonus can be claimed.
        // Then the claimable bonuses are asked for (only when their state is unknown).
        public void UpdateActivityBadge()
        {
            int count = 0;
            if (Hub.activityData != null && Hub.activityData.stateGroups != null)
                foreach (ActivityStateGroup group in Hub.activityData.stateGroups)
                    if (group != null)
                        count += group.states.FindAll(s => s != null && s.value == ActivityState.Claimable).Count;
            if (count > 0)
                SetBadge(true);
            else if (claimableBonuses == null || claimableBonuses.Count == 0)
                SetBadge(false);
            BonusQuery.Ask(BonusQuery.Claimable);
        }
    }
}
