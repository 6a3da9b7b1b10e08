// The player's union: name, level, second name, experience towards the next level, funds, the
// player's contribution total, members against the level's capacity and the notice, the member list
// with positions and online states, and a menu of union functions by the player's position. It
// follows the union model's events while open; the notice goes to the server as union action 4 and
// leaving (after a confirmation) as request 11406.
using System;
using GameScripts.Net;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class UnionMainPanel : MonoBehaviour, IUnionMemberSelector
    {
        public static readonly int[] MenuCaptionTexts = { 3201, 3202, 3203, 3204, 3205 };
        public const int OfficerButtonText = 3208;
        public const int ButtonCText = 3210;
        public const int ButtonDText = 3212;
        public const int PermissionButtonText = 3211;
        public const int NoticeCaptionText = 3109;
        public const int NoNoticeText = 3295;
        public static readonly int[] ListCaptionTexts = { 3215, 4027, 3219, 3283, 3217, 3218 };
        public const int NameText = 3215;
        public const int LevelText = 4027;
        public const int SecondNameText = 3206;
        public const int ExperienceText = 3003;
        public const int FundsText = 3260;
        public const int TotalBText = 3284;
        public const int MemberCountText = 3245;
        public const int LeaveText = 3232;
        public const int NoticeAction = 4;

        public static readonly Vector3 OfficerAndPermissionScale = new Vector3(140, 180, 1);
        public static readonly Vector3 OneButtonScale = new Vector3(140, 135, 1);
        public static readonly Vector3 NoButtonScale = new Vector3(140, 100, 1);
        public static readonly Vector3 UpperPlace = new Vector3(0, 55, 0);
        public static readonly Vector3 LowerPlace = new Vector3(0, 15, 0);
        public static readonly Vector3 AlonePlace = new Vector3(0, 65, 0);

        public UITextSetter[] menuCaptions = new UITextSetter[5];
        public GameObject featureObjectA;
        public GameObject featureObjectB;
        public GameObject menu;
        public UITextSetter officerButton;
        public UITextSetter buttonC;
        public UITextSetter buttonD;
        public UITextSetter permissionButton;
        public Component menuBackA;
        public Component menuBackB;
        public UITextWidget nameLabel;
        public UITextWidget levelLabel;
        public UITextWidget secondNameLabel;
        public UITextWidget expLabel;
        public UITextWidget fundsLabel;
        public UITextWidget memberCountLabel;
        public UITextWidget totalBLabel;
        public UITextWidget noticeCaption;
        public UITextWidget noticeLabel;
        public UITextWidget[] listCaptions = new UITextWidget[6];
        public GameObject memberGrid;
        public GameObject noticeEditorPrefab;
        public GameObject panelPrefabF;
        // The union lands screen that the last function button opens.
        public GameObject landScreenPrefab;
        public GameObject memberRowPrefab;
        public GameObject panelPrefabE;
        public GameObject panelPrefabA;
        public GameObject panelPrefabB;
        public GameObject panelPrefabC;
        public GameObject panelPrefabD;
        public long selectedMemberId = -1;
        public int maxLevel;

        static Action leaveCallback;

        public UnionMainPanel() { maxLevel = 10; }

        static UnionModel Union { get { return UnionScreens.Union; } }

        void Start()
        {
            SetCaptions();
            Open();
        }

        void OnDestroy() { Close(); }

        public void SetCaptions()
        {
            for (int i = 0; i < menuCaptions.Length && i < MenuCaptionTexts.Length; i++)
                UnionScreens.Show(menuCaptions[i], ExlTableSet.GetText(MenuCaptionTexts[i]));
            UnionScreens.Show(officerButton, ExlTableSet.GetText(OfficerButtonText));
            UnionScreens.Show(buttonC, ExlTableSet.GetText(ButtonCText));
            UnionScreens.Show(buttonD, ExlTableSet.GetText(ButtonDText));
            UnionScreens.Show(permissionButton, ExlTableSet.GetText(PermissionButtonText));
            UnionScreens.Show(noticeCaption, ExlTableSet.GetText(NoticeCaptionText));
            for (int i = 0; i < listCaptions.Length && i < ListCaptionTexts.Length; i++)
                UnionScreens.Show(listCaptions[i], ExlTableSet.GetText(ListCaptionTexts[i]));
            WidgetSetters.Active(menu, false);
        }

        public void Open()
        {
            UnionModel union = Union;
            union.NoticeChanged += OnNoticeChanged;
            union.MembersUpdated += RefreshMemberCount;
            union.MembersUpdated += RebuildMembers;
            union.MembersRefreshed += RefreshMemberCount;
            union.MembersRefreshed += RebuildMembers;
            union.MemberLeft += OnMemberRemoved;
            union.MemberRemoved += OnMemberRemoved;
            union.ExperienceChanged += RefreshExp;
            union.LevelChanged += OnLevelChanged;
            union.FundsChanged += RefreshFunds;
            union.UnionInfoLoaded += OnMembersChanged;
            union.PositionsChanged += RebuildMembers;
            union.PositionsChanged += RefreshButtons;
            union.TotalBChanged += RefreshTotalB;

            if (union.InUnion)
            {
                if (LevelRow == null)
                    return;
                UnionScreens.Show(nameLabel, UnionTexts.TwoPart(NameText, UnionTexts.Shown(union.unionName)));
                UnionScreens.Show(levelLabel, UnionTexts.TwoPart(LevelText, union.unionLevel));
                // The leader's caption takes the leader's name (the record's second text is the
                // union's description, which the browser and the lands show).
                UnionScreens.Show(secondNameLabel, UnionTexts.TwoPart(SecondNameText, UnionTexts.Shown(union.infoText9)));
                RefreshExp();
                RefreshFunds(union.infoValue12);
                RefreshTotalB(union.ownMemberValue6);
                RefreshMemberCount();
                OnNoticeChanged(union.infoText3);
                RefreshButtons();
            }
            selectedMemberId = -1;
            RebuildMembers();
        }

        public void Close()
        {
            UnionModel union = Union;
            union.NoticeChanged -= OnNoticeChanged;
            union.MembersUpdated -= RefreshMemberCount;
            union.MembersUpdated -= RebuildMembers;
            union.MembersRefreshed -= RefreshMemberCount;
            union.MembersRefreshed -= RebuildMembers;
            union.MemberLeft -= OnMemberRemoved;
            union.MemberRemoved -= OnMemberRemoved;
            union.ExperienceChanged -= RefreshExp;
            union.LevelChanged -= OnLevelChanged;
            union.FundsChanged -= RefreshFunds;
            union.UnionInfoLoaded -= OnMembersChanged;
            union.PositionsChanged -= RebuildMembers;
            union.PositionsChanged -= RefreshButtons;
            union.TotalBChanged -= RefreshTotalB;
        }

        ExlRow_kx LevelRow { get { return UnionTables.Instance.LevelRow(Union.unionLevel); } }

        int LevelCell(string column) { return UnionTables.Instance.LevelInt(LevelRow, column); }

        // A union without a notice says so, rather than leave its caption standing alone.
        public void OnNoticeChanged(string text)
        {
            UnionScreens.Show(noticeLabel, string.IsNullOrEmpty(text) ? ExlTableSet.GetText(NoNoticeText) : UnionTexts.Shown(text));
        }

        public void RefreshMemberCount()
        {
            UnionScreens.Show(memberCountLabel, UnionTexts.ThreePart(MemberCountText, Union.memberCount, LevelCell(UnionTables.CapacityColumn)));
        }

        // The player's own removal closes the view instead; the list is rebuilt in either case.
        public void OnMemberRemoved(long memberId)
        {
            if (memberId != UnionScreens.OwnId())
                RefreshMemberCount();
            RebuildMembers();
        }

        public void RefreshExp()
        {
            if (Union.unionLevel < maxLevel)
                UnionScreens.Show(expLabel, UnionTexts.ThreePart(ExperienceText, Union.infoValue7, LevelCell(UnionTables.ExperienceColumn)));
            else
                UnionScreens.Show(expLabel, ExlTableSet.GetText(ExperienceText));
        }

        public void OnLevelChanged()
        {
            RefreshExp();
            UnionScreens.Show(levelLabel, UnionTexts.TwoPart(LevelText, Union.unionLevel));
            RefreshMemberCount();
            RefreshButtons();
        }

        public void RefreshFunds(long funds) { UnionScreens.Show(fundsLabel, UnionTexts.TwoPart(FundsText, funds)); }

        public void RefreshTotalB(long total) { UnionScreens.Show(totalBLabel, UnionTexts.TwoPart(TotalBText, total)); }

        public void OnMembersChanged() { RebuildMembers(); }

        public void RefreshButtons()
        {
            ExlRow_kx row = LevelRow;
            WidgetSetters.Active(featureObjectA, UnionTables.Instance.LevelInt(row, UnionTables.FeatureAColumn) > 0);
            WidgetSetters.Active(featureObjectB, UnionTables.Instance.LevelInt(row, UnionTables.FeatureBColumn) > 0);
            int position = Union.myPosition;
            bool permitted = UnionTables.Instance.Permission(UnionTables.PermissionRow, position) > 0;
            bool officer = position >= 1 && position <= 3;
            if (officerButton != null)
                officerButton.GameObjectGetter().SetActive(officer);
            if (permissionButton != null)
                permissionButton.GameObjectGetter().SetActive(permitted);
            Vector3 scale = officer && permitted ? OfficerAndPermissionScale : officer || permitted ? OneButtonScale : NoButtonScale;
            Vector3 officerPlace = permitted ? UpperPlace : officer ? LowerPlace : AlonePlace;
            if (menuBackA != null)
                menuBackA.TransformGetter().LocalScaleSetter(scale);
            if (menuBackB != null)
                menuBackB.TransformGetter().LocalScaleSetter(scale);
            if (officerButton != null)
                officerButton.TransformGetter().LocalPositionSetter(officerPlace);
            if (permissionButton != null)
                permissionButton.TransformGetter().LocalPositionSetter(LowerPlace);
        }

        public void RebuildMembers()
        {
            UnionScreens.ClearRows(memberGrid);
            foreach (StructTradeUnionMember member in Union.members)
            {
                if (member == null)
                    continue;
                var row = UnionScreens.AddRow<UnionMemberListRow>(memberGrid, memberRowPrefab);
                if (row == null)
                    continue;
                row.owner = GameObjectGetter();
                bool online = member.Field8 >= 1;
                row.Setup(member.Field2, member.Field3, UnionTexts.Decimal(member.Field4), UnionTexts.PositionName(member.Field5),
                          UnionTexts.Decimal(member.Field11), UnionTexts.Decimal(member.Field6), UnionTexts.State(online, member.Field7),
                          memberGrid.transform, online ? member.Field5 : -1);
            }
            UnionScreens.Reposition(memberGrid);
        }

        public void SelectMember(long memberId)
        {
            selectedMemberId = memberId;
            foreach (UnionMemberListRow row in UnionScreens.Rows<UnionMemberListRow>(memberGrid))
                row.Highlight(memberId);
        }

        public void ToggleMenu()
        {
            if (menu != null)
                menu.SetActive(!menu.activeSelf);
        }

        public void OpenNoticeEditor()
        {
            WidgetSetters.Active(menu, false);
            GameObject editor = UnionScreens.OpenAbove(GameObjectGetter(), noticeEditorPrefab);
            UnionNoticeEditor script = editor != null ? editor.GetComponent<UnionNoticeEditor>() : null;
            if (script != null)
                script.SetNotice(Union.infoText3);
        }

        public void OpenSubPanelA() { OpenSubPanel(panelPrefabA); }
        public void OpenSubPanelB() { OpenSubPanel(panelPrefabB); }
        public void OpenSubPanelC() { OpenSubPanel(panelPrefabC); }
        public void OpenSubPanelD() { OpenSubPanel(panelPrefabD); }
        public void OpenSubPanelE() { OpenSubPanel(panelPrefabE); }
        public void OpenSubPanelF() { OpenSubPanel(panelPrefabF); }
        public void OpenLands() { OpenSubPanel(landScreenPrefab); }

        void OpenSubPanel(GameObject prefab)
        {
            WidgetSetters.Active(menu, false);
            UnionScreens.OpenAbove(GameObjectGetter(), prefab);
        }

        public void SubmitNotice(string text) { MsgSender.Send143(NoticeAction, 0, "", text ?? "", ""); }

        public void AskLeave()
        {
            WidgetSetters.Active(menu, false);
            if (!Union.InUnion)
                return;
            if (leaveCallback == null)
                leaveCallback = ConfirmLeave;
            UnionScreens.Confirm(ExlTableSet.GetText(LeaveText), GameObjectGetter(), leaveCallback);
        }

        public static void ConfirmLeave() { MsgSender.Send142(); }

        public static string PositionName(int position) { return UnionTexts.PositionName(position); }

        public static string FormatElapsed(long seconds) { return UnionTexts.FormatElapsed(seconds); }
    }
}
