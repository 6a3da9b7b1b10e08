// The officers' view of the union: every member (grey rows) with position, values and online
// state, one selected member, and six action buttons enabled by the player's position and the
// union settings table. The buttons open two pop-ups, expel the selected member (union action 2),
// quit the union by its id (11404) and leave it (11406), each after a confirmation.
using System;
using GameScripts.Net;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class UnionMemberPanel : MonoBehaviour, IUnionMemberSelector
    {
        public static readonly int[] CaptionTexts = { 3215, 4027, 3219, 3217, 3218 };
        public const int FirstButtonText = 3220;
        public const int QuitByIdText = 3248;
        public const int ExpelText = 3233;
        public const int LeaveText = 3232;
        public const int TextAction = 1;
        public const int ExpelAction = 2;
        public const int LeaderPosition = 3;
        public const int GreyRows = -1;
        public const int SubPanelAKind = 1;
        public const int SubPanelATab = 2;
        public const int SubPanelATitle = 3220;

        public static string subPanelAAsset;
        public static string subPanelBAsset;
        public static string memberRowAsset;
        static Action quitByIdCallback;
        static Action leaveCallback;

        public UITextWidget captionA;
        public UITextWidget captionB;
        public UITextWidget captionC;
        public UITextWidget captionD;
        public UITextWidget captionE;
        public UITextSetter actionButton1;
        public UITextSetter actionButton2;
        public UITextSetter actionButton3;
        public UITextSetter actionButton4;
        public UITextSetter actionButton5;
        public UITextSetter actionButton6;
        public GameObject memberGrid;
        public long selectedMemberId = -1;

        static UnionMemberPanel()
        {
            subPanelAAsset = "ui/union/tabbed popup";
            subPanelBAsset = "ui/union/text prompt";
            memberRowAsset = "ui/union/member row";
        }

        static UnionModel Union { get { return UnionScreens.Union; } }

        UITextSetter[] Buttons { get { return new[] { actionButton1, actionButton2, actionButton3, actionButton4, actionButton5, actionButton6 }; } }

        void Start()
        {
            SetCaptions();
            Open();
        }

        void OnDestroy() { Close(); }

        public void SetCaptions()
        {
            UITextWidget[] captions = { captionA, captionB, captionC, captionD, captionE };
            for (int i = 0; i < captions.Length; i++)
                UnionScreens.Show(captions[i], ExlTableSet.GetText(CaptionTexts[i]));
            UITextSetter[] buttons = Buttons;
            for (int i = 0; i < buttons.Length; i++)
                UnionScreens.Show(buttons[i], ExlTableSet.GetText(FirstButtonText + i));
        }

        public void Open()
        {
            Union.MembersRefreshed += RebuildMembers;
            Union.MembersUpdated += RebuildMembers;
            Union.MemberRemoved += OnMemberRemoved;
            Union.MemberLeft += OnMemberRemoved;
            selectedMemberId = -1;
            RefreshButtons();
            RebuildMembers();
        }

        public void Close()
        {
            Union.MembersRefreshed -= RebuildMembers;
            Union.MembersUpdated -= RebuildMembers;
            Union.MemberRemoved -= OnMemberRemoved;
            Union.MemberLeft -= OnMemberRemoved;
        }

        // Buttons 1 and 2 follow settings rows 1 and 2; 3 and 4 end disabled; 5 is the leader's
        // alone and 6 everyone's but the leader's.
        public void RefreshButtons()
        {
            int position = Union.myPosition;
            if (position == LeaderPosition)
            {
                UnionScreens.Enable(actionButton6, false);
                UnionScreens.Enable(actionButton4, true);
            }
            else
            {
                UnionScreens.Enable(actionButton5, false);
                UnionScreens.Enable(actionButton4, false);
            }
            UITextSetter[] guarded = { actionButton1, actionButton2, actionButton3 };
            for (int r = 1; r <= guarded.Length; r++)
                UnionScreens.Enable(guarded[r - 1], UnionTables.Instance.Permission(r, position) > 0);
            UnionScreens.Enable(actionButton3, false);
            UnionScreens.Enable(actionButton4, false);
        }

        // The rows report their tap to this panel.
        public void RebuildMembers()
        {
            UnionScreens.ClearRows(memberGrid);
            GameObject prefab = UnionScreens.Load(memberRowAsset);
            foreach (StructTradeUnionMember member in Union.members)
            {
                if (member == null)
                    continue;
                var row = UnionScreens.AddRow<UnionMemberListRow>(memberGrid, prefab);
                if (row == null)
                    continue;
                row.owner = GameObjectGetter();
                row.Setup(member.Field2, member.Field3, UnionTexts.Decimal(member.Field4), UnionTexts.PositionName(member.Field5),
                          UnionTexts.Decimal(member.Field11), UnionTexts.Decimal(member.Field6), UnionTexts.State(member.Field8 >= 1, member.Field7),
                          memberGrid.transform, GreyRows);
            }
            UnionScreens.Reposition(memberGrid);
        }

        // The player's own removal closes the union view instead.
        public void OnMemberRemoved(long memberId)
        {
            if (memberId != UnionScreens.OwnId())
                RebuildMembers();
        }

        public static string PositionName(int position) { return UnionTexts.PositionName(position); }

        public static string FormatElapsed(long seconds) { return UnionTexts.FormatElapsed(seconds); }

        public void SelectMember(long memberId)
        {
            selectedMemberId = memberId;
            foreach (UnionMemberListRow row in UnionScreens.Rows<UnionMemberListRow>(memberGrid))
                row.Highlight(memberId);
        }

        public void OpenSubPanelA()
        {
            GameObject popup = UnionScreens.OpenAbove(GameObjectGetter(), UnionScreens.Load(subPanelAAsset));
            UnionTabbedPopup tabs = popup != null ? popup.GetComponent<UnionTabbedPopup>() : null;
            if (tabs != null)
                tabs.Setup(SubPanelAKind, ExlTableSet.GetText(SubPanelATitle), SubPanelATab);
        }

        public void OpenSubPanelB() { UnionScreens.OpenAbove(GameObjectGetter(), UnionScreens.Load(subPanelBAsset)); }

        public void AskQuitById()
        {
            if (!Union.InUnion)
                return;
            if (quitByIdCallback == null)
                quitByIdCallback = ConfirmQuitById;
            UnionScreens.Confirm(ExlTableSet.GetText(QuitByIdText), GameObjectGetter(), quitByIdCallback);
        }

        public static void ConfirmQuitById() { MsgSender.Send140(UnionScreens.Union.unionId); }

        // Never offered for the player's own id or an id no longer among the members.
        public void AskExpelSelected()
        {
            if (selectedMemberId == UnionScreens.OwnId() || !Union.InUnion)
                return;
            StructTradeUnionMember member = Union.FindMember(selectedMemberId);
            if (member == null)
                return;
            long expelled = selectedMemberId;
            UnionScreens.Confirm(UnionTexts.Text(ExpelText, UnionTexts.Shown(member.Field3)), GameObjectGetter(), () => ConfirmExpel(expelled));
        }

        public static void ConfirmExpel(long memberId) { MsgSender.Send143(ExpelAction, memberId, "", "", ""); }

        public void AskLeave()
        {
            if (!Union.InUnion)
                return;
            if (leaveCallback == null)
                leaveCallback = ConfirmLeave;
            UnionScreens.Confirm(ExlTableSet.GetText(LeaveText), GameObjectGetter(), leaveCallback);
        }

        public static void ConfirmLeave() { MsgSender.Send142(); }

        public void SubmitText(string text) { MsgSender.Send143(TextAction, 0, text ?? "", "", ""); }

        public void OnRelease() {}
    }
}
