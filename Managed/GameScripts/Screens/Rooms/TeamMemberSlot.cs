// One of the four member slots of a team room: the member's name, level, class, VIP badge and
// power, the leader and ready marks, the leader's kick button, the lock and friend marks, the card
// of a free slot, and the slot's share of the room bonus. Touching a free slot asks to move the local player there. The
// slot is what the team room state lists as a member (its member record and position).
using GameScripts.Net;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rooms
{
    public class TeamMemberSlot : PvaiSlotWidget
    {
        public const string EmptyClassSprite = "class_none";
        public const string VipSpriteFormat = "vip_{0}";
        public const string Separator = " ";
        public const int PowerText = 9607;
        public const int LevelText = 4027;
        public const int FriendBonusSetting = 102;
        public const int OtherBonusSetting = 101;

        public Transform scaleTarget;
        public System.Collections.Generic.List<TeamMemberSlot> partners;
        public UIImageWidget vipBadge;
        public UIImageWidget classIcon;
        public GameObject memberPanel;
        public UITextWidget levelLabel;
        public UITextWidget nameLabel;
        public UITextWidget powerLabel;
        public Component readyMark;
        public GameObject leaderMark;
        public Component kickButton;
        public GameObject friendMark;
        public Component lockMark;
        // Shown while the slot is free and not locked, so that a player sees where another can sit.
        public GameObject freeMark;
        public int markValue;
        public Vector3 pressScale;
        public Vector3 hoverScale;
        public float tweenTime;
        public Vector3 baseScale;
        public bool started;
        public bool isReady;
        public bool isLeader;
        public bool isEmpty;
        public int bonusPercent;
        public bool isLocked;
        public int friendBonus;
        public int otherBonus;

        public TeamMemberSlot()
        {
            pressScale = new Vector3(1.1f, 1.1f, 1.1f);
            hoverScale = new Vector3(1.1f, 1.1f, 1.1f);
            tweenTime = 0.2f;
            baseScale = new Vector3(1f, 1f, 1f);
            isEmpty = true;
        }

        // The slot's position 0 to 3, the index the team room state finds it by.
        public int position { get { return slotIndex; } set { slotIndex = value; } }

        static PvaiModel State { get { return RoomScreens.Hub.pvaiModel; } }

        // A slot shown before its first frame (a room panel made hidden and shown with its room)
        // keeps its member.
        void Start()
        {
            if (member == null)
                Clear();
            friendBonus = RoomScreens.Setting(FriendBonusSetting, 0);
            otherBonus = RoomScreens.Setting(OtherBonusSetting, 0);
        }

        public void Init()
        {
            started = true;
            if (scaleTarget == null)
                scaleTarget = TransformGetter();
            baseScale = scaleTarget.LocalScaleGetter();
            RoomScreens.SetSprite(classIcon, EmptyClassSprite);
            WidgetSetters.Active(readyMark, false);
            WidgetSetters.Active(kickButton, true);
        }

        TeamRoomPanel Panel()
        {
            Transform parent = TransformGetter().parent;
            return parent != null ? parent.GetComponent<TeamRoomPanel>() : null;
        }

        public void Show(SocketStruct093 shown, bool ready, bool leader)
        {
            ShowMemberParts(true);
            isEmpty = false;
            member = shown;
            WidgetSetters.Text(nameLabel, TeamMemberFields.Name(shown));
            WidgetSetters.Text(powerLabel, RoomScreens.Text(PowerText) + Separator + RoomScreens.Decimal(TeamMemberFields.Power(shown)));
            TeamRoomPanel panel = Panel();
            if (RoomScreens.IsOwn(shown) && panel != null)
                panel.localPosition = position;
            isLeader = leader;
            WidgetSetters.Text(levelLabel, RoomScreens.Text(LevelText) + Separator + RoomScreens.Decimal(TeamMemberFields.Level(shown)));
            RoomScreens.SetSprite(classIcon, ClassInfo.GetSpriteName(TeamMemberFields.ClassId(shown)));
            RoomScreens.SetSprite(vipBadge, string.Format(System.Globalization.CultureInfo.InvariantCulture, VipSpriteFormat, TeamMemberFields.VipLevel(shown)));
            if (leader)
            {
                SetLeader();
                WidgetSetters.Active(kickButton, false);
            }
            else
                WidgetSetters.Active(kickButton, State.firstFlag);
            SetReady(ready);
            UpdateBonus();
        }

        public void ShowMemberParts(bool visible)
        {
            WidgetSetters.ActiveTree(vipBadge, visible);
            WidgetSetters.ActiveTree(memberPanel, visible);
            WidgetSetters.ActiveTree(powerLabel, visible);
            if (!visible)
                WidgetSetters.Text(nameLabel, "");
            ShowFree(!visible && !isLocked);
        }

        void ShowFree(bool free) { WidgetSetters.ActiveTree(freeMark, free); }

        public void Clear()
        {
            member = null;
            isReady = false;
            SetReady(false);
            isLeader = false;
            ShowMemberParts(false);
            isEmpty = true;
            WidgetSetters.Active(leaderMark, false);
            WidgetSetters.Active(kickButton, false);
            RoomScreens.SetSprite(classIcon, ClassInfo.GetSpriteName(0));
            UpdateBonus();
        }

        public void SetReady(bool ready)
        {
            isReady = ready;
            if (isLeader)
                return;
            WidgetSetters.ActiveTree(readyMark, ready);
            WidgetSetters.Active(leaderMark, false);
        }

        public void SetLeader()
        {
            isLeader = true;
            WidgetSetters.Active(readyMark, false);
            WidgetSetters.Active(leaderMark, true);
            WidgetSetters.Active(kickButton, false);
        }

        public void SetLocked(bool locked)
        {
            isLocked = locked;
            WidgetSetters.Active(lockMark, locked);
            ShowFree(isEmpty && !locked);
        }

        public bool IsLocked() { return isLocked; }

        public void CopyFrom(TeamMemberSlot other)
        {
            ShowMemberParts(true);
            member = other.member;
            isLeader = other.isLeader;
            isReady = other.isReady;
            SetLocked(false);
            if (isLeader)
                SetLeader();
            else
                SetReady(other.isReady);
            if (vipBadge != null && other.vipBadge != null)
            {
                vipBadge.SetSpriteName(other.vipBadge.GetSpriteName());
                vipBadge.SnapToPixels();
            }
        }

        void OnEnable()
        {
            WidgetSetters.Active(kickButton, false);
            if (isLeader)
                SetLeader();
            else if (State.firstFlag && !isEmpty)
                WidgetSetters.Active(kickButton, true);
        }

        public void RestoreScale()
        {
            if (scaleTarget == null)
                return;
            scaleTarget.LocalScaleSetter(baseScale);
            var tween = GetComponent<UIScaleTransition>();
            if (tween != null)
                UIKitTools.Destroy(tween);
        }

        public void ClearAll()
        {
            ShowMemberParts(false);
            Init();
        }

        public void OnClick()
        {
            if (isEmpty && !isLocked)
                MsgSender.Send11108(position);
        }

        public void OnKick()
        {
            if (State.firstFlag && !isLeader && member != null)
                MsgSender.Send11107(TeamMemberFields.Id(member));
        }

        public void OnKickUnchecked()
        {
            if (member != null)
                MsgSender.Send11107(TeamMemberFields.Id(member));
        }

        public void SetMarkValue(int value) { markValue = value; }

        public void ResetMarks()
        {
            if (partners == null)
                return;
            foreach (TeamMemberSlot partner in partners)
                if (partner != null)
                    partner.markValue = 0;
        }

        // Only the slot two positions from the local player's earns a share: a friend the friend
        // bonus, any other member the other bonus. The local player is told by id.
        public void UpdateBonus()
        {
            string name = RoomScreens.GetText(nameLabel);
            bool friend = RoomScreens.IsFriend(name);
            WidgetSetters.Active(friendMark, friend);
            bonusPercent = 0;
            TeamRoomPanel panel = Panel();
            int distance = panel != null ? panel.localPosition - position : 0;
            if (distance != 2 && distance != -2)
                return;
            bool own = RoomScreens.IsOwn(member);
            if (friend && !own)
                bonusPercent = friendBonus;
            else if (member != null && !own)
                bonusPercent = otherBonus;
        }
    }
}
