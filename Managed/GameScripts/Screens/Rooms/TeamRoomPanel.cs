// The team room: four member slots, the room number, the members' total power, the status line and
// the leader's or the member's button, whose caption says what a tap on it does. It keeps the slots
// and the team room state's member list in step with the server's room messages, which the hall's
// controller hands to it.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Net;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rooms
{
    public class TeamRoomPanel : MonoBehaviour
    {
        public const int TitleText = 4015;
        public const int HintText = 9637;
        public const string RoomNumberFormat = "{0}";
        public const string TotalPrefix = "";
        public const string HallObjectName = "TeamHallPanel";
        public const int SlotCount = 4;

        public List<TeamMemberSlot> slots = new List<TeamMemberSlot>();
        public UITextWidget statusLabel;
        public UITextWidget titleLabel;
        public Component leaderButton;
        public Component memberButton;
        // The two buttons' captions: the leader's "Start", the member's "Ready" or "Cancel".
        public UITextWidget leaderCaption;
        public UITextWidget memberCaption;
        public Transform ownTransform;
        public UITextWidget totalLabel;
        public UITextWidget hintLabel;
        public UITextWidget roomNumberLabel;
        public bool isLeader;
        // Shown again when the player leaves the room.
        public GameObject returnObject;
        // The local player's slot position (-1: not in the room); the slots' bonus is counted from it.
        public int localPosition = -1;

        static PvaiModel State { get { return RoomScreens.Hub.pvaiModel; } }

        void Start()
        {
            ownTransform = TransformGetter();
            // A room made before the panel's first frame (its creator's) keeps the leader's button.
            ShowButtons();
        }

        void OnEnable()
        {
            Reset();
            WidgetSetters.Text(titleLabel, RoomScreens.Text(TitleText));
            if (hintLabel != null)
                hintLabel.SetText(RoomScreens.Text(HintText));
        }

        TeamMemberSlot Slot(int position) { return position >= 0 && position < slots.Count ? slots[position] : null; }

        public void Reset()
        {
            State.Reset();
            isLeader = false;
            localPosition = -1;
            for (int i = 0; i < slots.Count; i++)
                if (slots[i] != null)
                {
                    slots[i].Clear();
                    slots[i].position = i;
                }
            ShowButtons();
        }

        void ShowButtons()
        {
            WidgetSetters.Active(leaderButton, isLeader);
            WidgetSetters.Active(memberButton, !isLeader);
            ShowStatus();
        }

        // The leader's status and button caption, or the member's by its ready state.
        void ShowStatus()
        {
            if (isLeader)
                RoomReadyTexts.ShowLeader(statusLabel, leaderCaption);
            else
                RoomReadyTexts.ShowMember(statusLabel, memberCaption, State.secondFlag);
        }

        void ShowNumber(int roomNumber) { WidgetSetters.Text(roomNumberLabel, string.Format(CultureInfo.InvariantCulture, RoomNumberFormat, roomNumber)); }

        // The local player opened the room: the leader's slot 0.
        public void CreateRoom(int capacity, int roomNumber)
        {
            ShowNumber(roomNumber);
            SetCapacity(capacity);
            isLeader = true;
            State.firstFlag = true;
            TeamMemberSlot first = Slot(0);
            if (first != null)
            {
                first.Show(TeamMemberFields.OwnMember(), true, true);
                int index = IndexOfPosition(0);
                if (index < 0)
                    State.slots.Add(first);
                else
                    State.slots[0] = first;
            }
            ShowButtons();
            UpdateTotal();
        }

        public void SetCapacity(int capacity)
        {
            for (int i = 0; i < slots.Count; i++)
                if (slots[i] != null)
                    slots[i].SetLocked(i >= capacity);
        }

        // The whole room from the server; entries outside positions 0 to 3 are skipped.
        public void ShowRoom(IList<TeamMemberEntry> members, int capacity, int roomNumber)
        {
            ShowNumber(roomNumber);
            SetCapacity(capacity);
            if (members != null)
                foreach (TeamMemberEntry entry in members)
                {
                    TeamMemberSlot shown = entry != null ? Slot(entry.position) : null;
                    if (shown == null || entry.position >= SlotCount)
                        continue;
                    shown.Show(entry.member, entry.ready != 0, entry.leader != 0);
                    int index = IndexOfPosition(entry.position);
                    if (index < 0)
                        State.slots.Add(shown);
                    else if (State.slots[index] is TeamMemberSlot)
                        ((TeamMemberSlot)State.slots[index]).CopyFrom(shown);
                }
            UpdateTotal();
        }

        TeamMemberSlot Listed(long memberId)
        {
            foreach (PvaiSlotWidget listed in State.slots)
            {
                var slot = listed as TeamMemberSlot;
                if (slot != null && slot.member != null && TeamMemberFields.Id(slot.member) == memberId)
                    return slot;
            }
            return null;
        }

        public void MoveMember(long memberId, int position)
        {
            TeamMemberSlot old = Listed(memberId);
            TeamMemberSlot target = Slot(position);
            if (old == null || target == null || target == old)
                return;
            target.Show(old.member, old.isReady, old.isLeader);
            int index = IndexOfPosition(position);
            if (index < 0)
                State.slots.Add(target);
            else if (State.slots[index] is TeamMemberSlot)
                ((TeamMemberSlot)State.slots[index]).CopyFrom(target);
            State.slots.Remove(old);
            old.Clear();
            UpdateTotal();
        }

        public void LeaderLeft(long leftId, long newLeaderId)
        {
            long own = RoomScreens.OwnId();
            if (leftId == own)
            {
                Leave();
                return;
            }
            TeamMemberSlot leader = Listed(newLeaderId);
            if (leader != null)
            {
                leader.SetLeader();
                leader.SetReady(true);
                if (newLeaderId == own)
                {
                    State.firstFlag = true;
                    isLeader = true;
                    ShowButtons();
                }
            }
            RemoveListed(Listed(leftId));
            UpdateTotal();
        }

        // A slot that loses its member leaves the member list.
        void RemoveListed(TeamMemberSlot slot)
        {
            if (slot == null)
                return;
            State.slots.Remove(slot);
            slot.Clear();
        }

        public void SetReady(bool ready, long memberId)
        {
            if (memberId == RoomScreens.OwnId())
            {
                State.secondFlag = ready;
                ShowStatus();
            }
            TeamMemberSlot slot = Listed(memberId);
            if (slot != null)
                slot.SetReady(ready);
        }

        public void RemoveMember(long memberId)
        {
            if (memberId == RoomScreens.OwnId())
                Leave();
            else
                RemoveListed(Listed(memberId));
            UpdateTotal();
        }

        // The room's own buttons: the leader starts the battle, a member is ready or not, and either
        // leaves the room for the hall (the server tells the others).
        public void OnStartButton() { MsgSender.Send11111(); }

        public void OnReadyButton() { TeamHallController.SendReady(); }

        public void OnLeaveButton()
        {
            MsgSender.Send11113(0);
            Leave();
        }

        public void Leave()
        {
            GameObjectGetter().SetActive(false);
            // The hall page was put away with its children: it comes back with them.
            WidgetSetters.ActiveTree(returnObject, true);
            TeamHallPanel panel = NamedObjects.Component<TeamHallPanel>(HallObjectName);
            if (panel != null)
                panel.RefreshNow();
            State.Reset();
            UpdateTotal();
        }

        public int IndexOfPosition(int position)
        {
            List<PvaiSlotWidget> listed = State.slots;
            for (int i = 0; i < listed.Count; i++)
                if (listed[i] != null && listed[i].slotIndex == position)
                    return i;
            return -1;
        }

        public void UpdateTotal()
        {
            if (totalLabel == null)
                return;
            long total = 0;
            foreach (TeamMemberSlot slot in slots)
                if (slot != null && slot.member != null)
                    total += TeamMemberFields.Power(slot.member);
            totalLabel.SetText(TotalPrefix + RoomScreens.Decimal(total));
        }
    }
}
