// One of the four places of a dungeon room: open (4), locked (5) or held by a member who is ready
// (1) or not (0). It shows the member, the leader and ready marks, the leader's kick control, the
// friend mark, the card of an open place and this place's share of the room bonus.
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rooms
{
    public class PveRoomPlace : MonoBehaviour
    {
        public const int NotReady = 0;
        public const int Ready = 1;
        public const int Open = 4;
        public const int Locked = 5;
        public const int LeaderText = 9388;
        public const int KickText = 501;
        public const int LevelText = 4027;
        public const int PowerText = 4028;
        public const string LevelPrefix = "";
        public const string LevelSeparator = " ";
        public const string VipSpriteFormat = "vip_{0}";

        public UITextWidget levelLabel;
        public UITextWidget leaderLabel;
        public GameObject kickButton;
        public UIImageWidget vipBadge;
        public UITextWidget nameLabel;
        public GameObject lockMark;
        public GameObject readyMark;
        public PveRoomView room;
        public UIImageWidget classIcon;
        public UITextWidget powerLabel;
        public GameObject friendMark;
        // Shown while the place is open, so that a player sees where another can join.
        public GameObject freeMark;
        public bool isLeaderPlace;
        public int state;
        public long memberId;
        public int bonusPercent;

        void Start()
        {
            WidgetSetters.Text(leaderLabel, RoomScreens.Text(LeaderText));
            // The caption is only found while the control is active; the control then keeps the
            // visibility Show gave it (a place shown before it started must not offer a kick).
            if (kickButton != null)
            {
                bool shown = kickButton.activeSelf;
                kickButton.SetActive(true);
                WidgetSetters.Text(kickButton.SearchComponentInChildren<UITextWidget>(), RoomScreens.Text(KickText));
                kickButton.SetActive(shown);
            }
        }

        public static string VipSprite(int vipLevel) { return string.Format(System.Globalization.CultureInfo.InvariantCulture, VipSpriteFormat, vipLevel); }

        public void Show(PveRoomView owner, bool taken, bool locked)
        {
            room = owner;
            WidgetSetters.ActiveTree(nameLabel, taken);
            WidgetSetters.ActiveTree(vipBadge, taken);
            RoomScreens.SetParentActive(levelLabel, taken);
            WidgetSetters.Active(powerLabel, taken);
            if (!taken || !locked)
            {
                WidgetSetters.Active(friendMark, false);
                bonusPercent = 0;
            }
            RoomScreens.SetSprite(classIcon, ClassInfo.GetSpriteName(0));
            SetLocked(locked);
            WidgetSetters.ActiveTree(freeMark, !taken && !locked);
            memberId = 0;
            bool leaderShown = taken && isLeaderPlace;
            bool kickShown = taken && !isLeaderPlace && owner != null && owner.isLeader;
            RoomScreens.SetParentActive(leaderLabel, leaderShown);
            WidgetSetters.Active(kickButton, kickShown);
            WidgetSetters.Active(readyMark, !isLeaderPlace && state == Ready);
        }

        public void SetLocked(bool locked)
        {
            memberId = 0;
            WidgetSetters.Active(lockMark, locked);
            WidgetSetters.ActiveTree(freeMark, !locked);
            state = locked ? Locked : Open;
        }

        // The local player, who opened the room, on this place.
        public void ShowLocal(PveRoomView owner)
        {
            isLeaderPlace = true;
            Show(owner, true, false);
            SocketStruct102 player = RoomScreens.Player;
            WidgetSetters.Text(nameLabel, RoomScreens.OwnName());
            WidgetSetters.Text(levelLabel, LevelLine(RoomScreens.OwnLevel()));
            RoomScreens.SetSprite(vipBadge, VipSprite(TeamMemberFields.OwnVipLevel(player)));
            RoomScreens.SetSprite(classIcon, ClassInfo.GetSpriteName(TeamMemberFields.OwnClass(player)));
            WidgetSetters.Text(powerLabel, RoomScreens.Text(PowerText, TeamMemberFields.OwnPower()));
            WidgetSetters.Active(readyMark, false);
        }

        public static string LevelLine(int level) { return LevelPrefix + RoomScreens.Text(LevelText) + LevelSeparator + RoomScreens.Decimal(level); }

        public void Set(SocketStruct136 record, PveRoomView owner)
        {
            room = owner;
            if (record == null)
                return;
            SocketStruct093 player = TeamMemberFields.Player(record);
            int recordState = TeamMemberFields.State(record);
            if (recordState == Locked || player == null)
            {
                Show(owner, false, recordState == Locked);
                return;
            }
            Show(owner, true, false);
            WidgetSetters.Text(nameLabel, TeamMemberFields.Name(player));
            WidgetSetters.Text(levelLabel, LevelLine(TeamMemberFields.Level(player)));
            memberId = TeamMemberFields.Id(player);
            state = recordState;
            RoomScreens.SetSprite(vipBadge, VipSprite(TeamMemberFields.VipLevel(player)));
            RoomScreens.SetSprite(classIcon, ClassInfo.GetSpriteName(TeamMemberFields.ClassId(player)));
            UpdateBonus(TeamMemberFields.Name(player));
            WidgetSetters.Text(powerLabel, RoomScreens.Text(PowerText, TeamMemberFields.Power(player)));
            WidgetSetters.Active(readyMark, !isLeaderPlace && state == Ready);
        }

        // The local player's own place earns nothing; it is told by its id, not its name.
        public void UpdateBonus(string name)
        {
            bool friend = RoomScreens.IsFriend(name);
            WidgetSetters.Active(friendMark, friend);
            bool own = memberId == RoomScreens.OwnId();
            if (friend && !own)
                bonusPercent = room != null ? room.friendBonus : 0;
            else if (!own && state != Open && state != Locked)
                bonusPercent = room != null ? room.otherBonus : 0;
            else
                bonusPercent = 0;
        }

        public void OnPlaceClick()
        {
            if (!isLeaderPlace && room != null)
                room.Kick(this);
        }

        public void OnLockClick()
        {
            if (!isLeaderPlace && room != null)
                room.ToggleLock(this);
        }
    }
}
