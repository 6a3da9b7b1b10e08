// The union's offices: every member with the position held, the free seats of positions 1 and 2,
// a selected member and four actions on it: three appointments (union action 3, one value each)
// and expelling (union action 2, after a confirmation). Nothing is done to the player's own row or
// to an id no longer among the members.
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class UnionOfficePanel : MonoBehaviour
    {
        public const int CaptionAText = 3215;
        public const int CaptionBText = 3219;
        public const int CaptionCText = 3283;
        public const int CaptionDText = 3228;
        public const int ExpelText = 3233;
        public const int ChooseMemberText = 3287;
        public const string SeatFormat = "{0}({1})";
        public const int AppointAction = 3;
        public const int ExpelAction = 2;
        public const string AppointAValue = "1";
        public const string AppointBValue = "2";
        public const string AppointCValue = "0";
        public const string OfficeRowPrefix = "office row ";

        public UITextWidget captionA;
        public UITextWidget captionB;
        public UITextWidget captionC;
        public UITextSetter captionD;
        public UITextSetter positionCaption0;
        public UITextSetter positionCaption1;
        public UITextSetter positionCaption2;
        public GameObject memberGrid;
        public GameObject memberRowPrefab;
        public long selectedMemberId;

        static UnionModel Union { get { return UnionScreens.Union; } }

        void Start() { Open(); }

        void OnDestroy() { Close(); }

        public void Open()
        {
            Union.MembersRefreshed += RebuildMembers;
            Union.MembersUpdated += RebuildMembers;
            Union.MemberRemoved += OnMemberRemoved;
            Union.MemberLeft += OnMemberRemoved;
            Union.PositionsChanged += RebuildMembers;
            Union.PositionsChanged += RefreshSeats;
            UnionScreens.Show(captionA, ExlTableSet.GetText(CaptionAText));
            UnionScreens.Show(captionB, ExlTableSet.GetText(CaptionBText));
            UnionScreens.Show(captionC, ExlTableSet.GetText(CaptionCText));
            UnionScreens.Show(captionD, ExlTableSet.GetText(CaptionDText));
            RefreshSeats();
            RebuildMembers();
        }

        public void Close()
        {
            Union.MembersRefreshed -= RebuildMembers;
            Union.MembersUpdated -= RebuildMembers;
            Union.MemberRemoved -= OnMemberRemoved;
            Union.MemberLeft -= OnMemberRemoved;
            Union.PositionsChanged -= RebuildMembers;
            Union.PositionsChanged -= RefreshSeats;
        }

        public void RefreshSeats()
        {
            UnionScreens.Show(positionCaption0, UnionTexts.PositionName(0));
            UnionScreens.Show(positionCaption1, Seats(1));
            UnionScreens.Show(positionCaption2, Seats(2));
        }

        static string Seats(int position)
        {
            return string.Format(System.Globalization.CultureInfo.InvariantCulture, SeatFormat, UnionTexts.PositionName(position), Union.FreeSlots(position));
        }

        // Online members in their position's colour, offline ones grey.
        public void RebuildMembers()
        {
            UnionScreens.ClearRows(memberGrid);
            int index = 0;
            foreach (StructTradeUnionMember member in Union.members)
            {
                if (member == null)
                    continue;
                var row = UnionScreens.AddRow<UnionOfficeRow>(memberGrid, memberRowPrefab);
                if (row == null)
                    continue;
                // Named by list place, so that each row has a path of its own.
                row.GameObjectGetter().name = OfficeRowPrefix + index.ToString("00", System.Globalization.CultureInfo.InvariantCulture);
                index++;
                row.owner = GameObjectGetter();
                row.Setup(member.Field2, member.Field3, UnionTexts.PositionName(member.Field5), member.Field11, member.Field8,
                          GameObjectGetter(), member.Field8 > 0 ? member.Field5 : -1);
            }
            UnionScreens.Reposition(memberGrid);
        }

        public void OnMemberRemoved(long memberId)
        {
            if (memberId != UnionScreens.OwnId())
                RebuildMembers();
        }

        public static string PositionName(int position) { return UnionTexts.PositionName(position); }

        public void SelectMember(long memberId)
        {
            selectedMemberId = memberId;
            foreach (UnionOfficeRow row in UnionScreens.Rows<UnionOfficeRow>(memberGrid))
                row.Highlight(memberId);
        }

        public void AppointA() { Appoint(AppointAValue); }
        public void AppointB() { Appoint(AppointBValue); }
        public void AppointC() { Appoint(AppointCValue); }

        void Appoint(string value)
        {
            if (ChosenMember() != null)
                MsgSender.Send143(AppointAction, selectedMemberId, "", "", value);
        }

        public void AskExpelSelected()
        {
            StructTradeUnionMember member = ChosenMember();
            if (member == null || !Union.InUnion)
                return;
            long expelled = selectedMemberId;
            UnionScreens.Confirm(UnionTexts.Text(ExpelText, UnionTexts.Shown(member.Field3)), GameObjectGetter(), () => ConfirmExpel(expelled));
        }

        public static void ConfirmExpel(long memberId) { MsgSender.Send143(ExpelAction, memberId, "", "", ""); }

        // The selected member unless it is the player or no longer listed; without one, a notice says
        // why the button did nothing.
        StructTradeUnionMember ChosenMember()
        {
            StructTradeUnionMember member = selectedMemberId != UnionScreens.OwnId() ? Union.FindMember(selectedMemberId) : null;
            if (member == null)
                GameEventHub.RaiseTextMessage(ChooseMemberText, new object[0]);
            return member;
        }
    }
}
