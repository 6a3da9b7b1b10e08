// The hall page of team battles: the player's class, record and attempts lines, the room list
// asked for every 10 s and shown on the frame after it arrives, the purchase of extra attempts, the
// pending-state answer and the switch to the room panel when the player enters a room.
using System.Collections.Generic;
using System.Text;
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Common;
using GameScripts.Screens.Copies;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Tips;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rooms
{
    public class TeamHallPanel : MonoBehaviour
    {
        public const int StageText = 9736;
        public const int ClassLineText = 9737;
        public const int ClassText = 4050;
        public const int RecordText = 4006;
        public const int AttemptsText = 4021;
        public const int InfoText = 4011;
        public const int HintText = 6311;
        public const int StageItemText = 3005;
        public const int WaitingText = 3404;
        public const int ActionText = 9424;
        public const int PurchaseLimitText = 49;
        public const int PriceText = 6004;
        // The claimed tier gift's tip: a title, then the class's share (the bonus panel's tier texts
        // read the other way round: a format and a title).
        public const int TipText = 4056;
        public const int TipRewardText = 4057;
        public const int PendingKind = 3;
        public const int TipDepth = -500;
        public const int PriceStep = 5;
        public const int PriceCap = 200;
        public const string Separator = " ";
        public const string StageClose = " ";

        public UIStateButton actionButton;
        public UITextWidget actionLabel;
        public UITextWidget stageLabel;
        public UITextWidget classLabel;
        public UITextWidget recordLabel;
        public UITextWidget attemptsLabel;
        public UITextWidget classLineLabel;
        public TeamRoomList roomList;
        public TeamOptionList optionList;
        public List<StructPvpBattleRoom> pendingRooms;
        public UITextWidget infoLabel;
        public UITextWidget hintLabel;
        public TeamRoomPanel roomPanel;
        public UIStateButton buyButton;
        public GameObject extraObject;
        public float refreshInterval;
        public float refreshElapsed;
        public bool roomsPending;
        public bool optionsPending;

        public TeamHallPanel() { refreshInterval = 10f; }

        static PvaiModel State { get { return RoomScreens.Hub.pvaiModel; } }

        void OnEnable()
        {
            MsgSender.Send10503(-1);
            MsgSender.Send11102(0);
            int classId = TeamMemberFields.OwnClass(RoomScreens.Player);
            int classRow = ClassRow(classId);
            WidgetSetters.Text(stageLabel, RoomScreens.Text(StageText) + Separator + StageLine(classRow));
            WidgetSetters.Text(classLineLabel, RoomScreens.Text(ClassLineText, classId));
            WidgetSetters.Text(classLabel, RoomScreens.Text(ClassText) + Separator + ClassInfo.GetName(classRow));
            WidgetSetters.Text(recordLabel, RoomScreens.Text(RecordText, State.PairFirst, State.PairSecond));
            ShowAttempts(RoomScreens.Hub.GetPlayerCount(TeamHallController.AttemptsCountId));
            WidgetSetters.Text(infoLabel, RoomScreens.Text(InfoText));
            WidgetSetters.Text(hintLabel, RoomScreens.Text(HintText));
            UpdateBuyButton();
            WidgetSetters.Active(extraObject, false);
            RoomScreens.Hub.PlayerCountChanged += OnPlayerCountChanged;
        }

        void OnDisable() { RoomScreens.Hub.PlayerCountChanged -= OnPlayerCountChanged; }

        // The class table's row of a player's class number (0 the Warrior, its row 1).
        public static int ClassRow(int classId) { return classId + 1; }

        // The server tells the attempts left as the player count the hall opened with: the line
        // follows it, so that it never shows the count before the server's.
        void OnPlayerCountChanged(GCPlayerCount_kx kind)
        {
            if ((int)kind == TeamHallController.AttemptsCountId)
                ShowAttempts(RoomScreens.Hub.GetPlayerCount(TeamHallController.AttemptsCountId));
        }

        // Until the server has told the count the line waits empty.
        void ShowAttempts(int left) { WidgetSetters.Text(attemptsLabel, left < 0 ? "" : RoomScreens.Text(AttemptsText, left)); }

        // The team battles' values for the player's class group, from the class-bound table.
        public static string StageLine(int classRow)
        {
            int group = ClassInfo.GetGroup(classRow);
            if (group == -1)
                return "";
            ExlTable table = RoomTables.Instance.ClassBounds;
            var line = new StringBuilder();
            foreach (ExlRow_kx row in RoomTables.Rows(table))
                if (RoomTables.Int(table, row, RoomTables.KindColumn) == 1 && RoomTables.Int(table, row, RoomTables.GroupColumn) == group)
                    line.Append(RoomScreens.Text(StageItemText)).Append(Separator)
                        .Append(RoomScreens.Decimal(RoomTables.Int(table, row, RoomTables.ValueColumn))).Append(StageClose);
            return line.ToString();
        }

        void Update() { Tick(Time.deltaTime); }

        public void Tick(float delta)
        {
            refreshElapsed += delta;
            if (refreshElapsed >= refreshInterval)
            {
                refreshElapsed = 0f;
                MsgSender.Send11102(0);
            }
            ApplyPendingRooms();
            roomsPending = false;
            pendingRooms = null;
        }

        public void RefreshNow()
        {
            refreshElapsed = 0f;
            MsgSender.Send11102(0);
        }

        public void OnRoomList(List<StructPvpBattleRoom> entries)
        {
            pendingRooms = entries;
            roomsPending = true;
        }

        public void ApplyPendingRooms()
        {
            if (roomsPending && pendingRooms != null && roomList != null)
                roomList.Fill(pendingRooms);
        }

        public void ApplyPendingOptions()
        {
            if (optionsPending && pendingRooms != null && optionList != null)
                optionList.Rebuild();
        }

        public void ClearLists()
        {
            if (roomList != null && roomList.grid != null)
                UIKitTools.DestroyChildren(roomList.grid.transform);
            if (optionList != null && optionList.container != null)
                UIKitTools.DestroyChildren(optionList.container.TransformGetter());
        }

        public void OnRoomEntered(List<TeamMemberEntry> entries)
        {
            if (roomPanel == null)
                return;
            roomPanel.GameObjectGetter().SetActive(true);
            GameObjectGetter().SetActiveRecursively(false);
            if (entries == null)
                return;
            foreach (TeamMemberEntry entry in entries)
            {
                if (entry == null || entry.position < 0 || entry.position >= TeamRoomPanel.SlotCount || entry.position >= roomPanel.slots.Count)
                    continue;
                TeamMemberSlot slot = roomPanel.slots[entry.position];
                if (slot == null)
                    continue;
                slot.Show(entry.member, entry.ready != 0, entry.leader != 0);
                State.slots.Add(slot);
            }
        }

        // The server counts the purchases: the count is shown, not raised here.
        public void OnAttemptsChanged(int value)
        {
            ShowAttempts(value);
            UpdateBuyButton();
        }

        public void UpdateBuyButton()
        {
            if (buyButton != null && RoomScreens.Hub.teamBattle.CanBuyAttempt())
                buyButton.SetEnabled(true);
        }

        // 5 for each purchase already made plus 5, at most 200; no record counts as none bought.
        public static int AttemptPrice() { return System.Math.Min(PriceStep * TeamBattleRecord.Purchases() + PriceStep, PriceCap); }

        public void OnBuy()
        {
            // Text 49 raises no general message (the ranking screen raises it unasked as it opens): the
            // tap's refusal shows it as the energy button does.
            if (!RoomScreens.Hub.teamBattle.CanBuyAttempt())
            {
                new Toast().Show(ExlTableSet.GetTextOr(PurchaseLimitText, ""), GameObjectGetter());
                return;
            }
            string text = RoomScreens.Text(PriceText, AttemptPrice());
            new Toast().ShowWithOptions(text, GameObjectGetter(), () => { MsgSender.Send11115(); UpdateBuyButton(); }, null, Toast.NoDepth);
        }

        public void SetActionButton(int state)
        {
            WidgetSetters.Text(actionLabel, GameEventHub.GetTextOrEmpty(state == 1 ? WaitingText : ActionText));
            WidgetSetters.Enabled(actionButton, state == 0);
        }

        public void OnPendingRecords(int value, List<StructKeyValue> records, List<StructReward> rewards, int amount)
        {
            if (value == 0)
                return;
            if (records != null)
            {
                // The records list every bonus the server keeps: without one of the claim's kind the
                // claim button would lead nowhere, so it stands only while there is one.
                bool listed = false;
                foreach (StructKeyValue record in records)
                    if (record != null && record.Field1 == PendingKind)
                    {
                        SetActionButton((int)record.Field2);
                        listed = true;
                    }
                WidgetSetters.ActiveTree(actionButton, listed);
            }
            if (value < 1)
                return;
            string first = "", second = "";
            if (value == 3)
            {
                first = RoomScreens.Text(TipText);
                var entries = new List<RewardEntry>();
                if (rewards != null)
                    foreach (StructReward reward in rewards)
                        if (reward != null)
                            entries.Add(RewardListPopup.FromReward(reward));
                second = RoomScreens.Text(TipRewardText, ClassInfo.GetName(ClassRow(TeamMemberFields.OwnClass(RoomScreens.Player))), ListTextJoiner.Join(entries));
            }
            new TimedTip().ShowAt(first, second, GameObjectGetter(), null, TipDepth);
        }

        public void OnPendingStateButton() { MsgSender.Send10503(3); }

        // The hall page's own buttons in the hall's window: the quick join, and the create dialog of
        // the window's controller.
        public void OnQuickJoinButton() { TeamHallController.QuickJoin(); }

        public void OnOpenRoomButton()
        {
            TeamHallController controller = UIKitTools.FindInParents<TeamHallController>(GameObjectGetter());
            if (controller != null)
                controller.OpenCreateDialog();
        }

        public void ShowExtra() { WidgetSetters.Active(extraObject, true); }

        public void HideExtra() { WidgetSetters.Active(extraObject, false); }
    }
}
