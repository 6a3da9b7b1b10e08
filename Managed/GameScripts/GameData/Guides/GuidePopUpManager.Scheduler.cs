// Every frame while the main interface is alive: the timed tip's countdown, every 30th frame the
// pending-amount notice or the next guide candidate or notice, and the re-try of a guide whose
// target was missing. The timed tips are chosen here too.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Tables;
using TarnuEngine;
using P = GameScripts.GameData.Guides.GuideTables.Tip;

namespace GameScripts.GameData.Guides
{
    public partial class GuidePopUpManager
    {
        public const int SchedulerPeriod = 30;
        public const int PendingAmountTextId = 6007;
        public const int PendingAmountTitleId = 6012;
        public const int DialogDepth = 50;
        // While any of these panels, the guide's talk window or a reward dialog is open the
        // scheduler waits.
        public static readonly string[] SchedulerBlockers = { "LoadingView", "BattleResult", "StoryPanel", "ShopPanel" };

        public void Update()
        {
            if (tipsRunning && tipTimer > 0f && currentTipId != -1)
            {
                tipTimer -= GameDataClock.deltaTime();
                if (tipTimer <= 0f)
                {
                    tipTimer = 0f;
                    OnTipTimerExpired();
                }
            }
            if (GameDataClock.frameCount() % SchedulerPeriod == 0 && !SchedulerBlocked())
            {
                if (pendingAmount > 0)
                {
                    ShowPendingAmount();
                    return;
                }
                if (!TryShowNextCandidate())
                    ShowNextNotice();
            }
            if (currentGuideId != -1)
                ShowGuide(currentGuideId);
        }

        static bool SchedulerBlocked()
        {
            return AnyExists(SchedulerBlockers) || OverlayRequests.GuideTalkOpen() || OverlayRequests.RewardDialogOpen();
        }

        static bool AnyExists(string[] names)
        {
            foreach (string name in names)
                if (GameObject.Find(name) != null)
                    return true;
            return false;
        }

        // Shown on the second eligible tick, then cleared.
        void ShowPendingAmount()
        {
            if (offlineNoticeDelay < 1)
            {
                offlineNoticeDelay++;
                return;
            }
            ExlTable messages = ExlTableSet.ConfigTable080;
            var text = messages != null ? messages.GetCell(PendingAmountTextId, ExlColumnIndex080.systemMessageText) as string : null;
            if (text != null)
                OverlayRequests.ShowMessage(string.Format(CultureInfo.InvariantCulture, text, ItemPlayer.Level, pendingAmount),
                                            ExlTableSet.GetTextOr(PendingAmountTitleId, ""), GameObject.Find(DialogParentName), DialogDepth);
            offlineNoticeDelay = 0;
            pendingAmount = 0;
        }

        public void SetPendingAmount(long amount) { pendingAmount = amount; }

        // A tip of the player's level other than the last one shown, drawn at random; with only
        // the last one qualifying no tip is scheduled.
        public void StartNextTip()
        {
            tipsRunning = true;
            if (currentTipId != -1)
                return;
            ExlTable table = GuideTables.Tips;
            var ids = new List<int>();
            int level = ItemPlayer.Level;
            for (int i = 0; i < GuideTables.RowCount(table); i++)
            {
                ExlRow_kx row = table.GetRowAt(i);
                if ((int)row.GetCell(P.MinLevel) <= level && level <= (int)row.GetCell(P.MaxLevel))
                    ids.Add((int)row.GetCell(P.Id));
            }
            // Drawn among the others, so that a draw can never come back to the last tip.
            ids.Remove(lastTipId);
            if (ids.Count == 0)
                return;
            currentTipId = ids[GameDataClock.range(0, ids.Count)];
            tipTimer = (int)table.GetCell(currentTipId, P.Interval) * 60f;
        }

        public void OnTipTimerExpired()
        {
            if (currentTipId == -1)
                return;
            object text = GuideTables.Tips.GetCell(currentTipId, P.Text);
            GameEventHub.RaiseTextMessageEvent(0, text != null ? text.ToString() : null, 1);
            lastTipId = currentTipId;
            currentTipId = -1;
            StartNextTip();
        }
    }
}
