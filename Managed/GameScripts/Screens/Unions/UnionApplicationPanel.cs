// The applications to join the player's union: a row per applicant, the first selected after
// every list change; the selected one or all of them (after a confirmation) are accepted or refused
// as union action 5. Without a selection the accept and refuse buttons are disabled and send nothing.
using System;
using GameScripts.Net;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class UnionApplicationPanel : MonoBehaviour
    {
        public static readonly int[] CaptionTexts = { 3215, 4027, 3226, 3283 };
        public const int RefuseButtonText = 3224;
        public const int AcceptButtonText = 3229;
        public const int AllButtonText = 3230;
        public const int AllConfirmText = 3231;
        public const int AnswerAction = 5;
        public const long NoSelection = -1;
        public const string AcceptOperation = "accept";
        public const string RefuseOperation = "refuse";

        public UITextWidget[] captions = new UITextWidget[4];
        public UITextSetter acceptButton;
        public UITextSetter refuseButton;
        public UITextSetter allButton;
        public GameObject listGrid;
        public GameObject rowPrefab;
        public long selectedId;

        static Action acceptAllCallback;
        static Action refuseAllCallback;

        public UnionApplicationPanel() { selectedId = NoSelection; }

        static UnionModel Union { get { return UnionScreens.Union; } }

        void Start() { Open(); }

        void OnDestroy() { Close(); }

        public void Open()
        {
            for (int i = 0; i < captions.Length && i < CaptionTexts.Length; i++)
                UnionScreens.Show(captions[i], ExlTableSet.GetText(CaptionTexts[i]));
            UnionScreens.Show(refuseButton, ExlTableSet.GetText(RefuseButtonText));
            UnionScreens.Show(acceptButton, ExlTableSet.GetText(AcceptButtonText));
            UnionScreens.Show(allButton, ExlTableSet.GetText(AllButtonText));
            Union.ApplicationsArrived += Rebuild;
            Union.ApplicationsAnswered += Rebuild;
            Union.MembersRefreshed += Rebuild;
            ShowSelectionButtons();
            MsgSender.Send145();
        }

        public void Close()
        {
            Union.ApplicationsArrived -= Rebuild;
            Union.ApplicationsAnswered -= Rebuild;
            Union.MembersRefreshed -= Rebuild;
        }

        public void Rebuild()
        {
            selectedId = NoSelection;
            UnionScreens.ClearRows(listGrid);
            foreach (StructTradeUnionMember applicant in Union.applicants)
            {
                if (applicant == null)
                    continue;
                var row = UnionScreens.AddRow<UnionApplicationRow>(listGrid, rowPrefab);
                if (row != null)
                    row.Setup(applicant.Field2, applicant.Field3, applicant.Field4, applicant.Field9, applicant.Field11, GameObjectGetter());
                if (selectedId == NoSelection)
                    Select(applicant.Field2);
            }
            ShowSelectionButtons();
            UnionScreens.Reposition(listGrid);
        }

        public void Select(long id)
        {
            selectedId = id;
            foreach (UnionApplicationRow row in UnionScreens.Rows<UnionApplicationRow>(listGrid))
                row.Highlight(id);
        }

        public void AcceptSelected() { AnswerSelected(AcceptOperation); }

        public void RefuseSelected() { AnswerSelected(RefuseOperation); }

        void AnswerSelected(string operation)
        {
            if (selectedId == NoSelection)
                return;
            MsgSender.Send143(AnswerAction, selectedId, "", "", operation);
        }

        public void AskAcceptAll()
        {
            if (acceptAllCallback == null)
                acceptAllCallback = AcceptAll;
            UnionScreens.Confirm(ExlTableSet.GetText(AllConfirmText), GameObjectGetter(), acceptAllCallback);
        }

        public void AskRefuseAll()
        {
            if (refuseAllCallback == null)
                refuseAllCallback = RefuseAll;
            UnionScreens.Confirm(ExlTableSet.GetText(AllConfirmText), GameObjectGetter(), refuseAllCallback);
        }

        public static void AcceptAll() { MsgSender.Send143(AnswerAction, 0, "", "", AcceptOperation); }

        public static void RefuseAll() { MsgSender.Send143(AnswerAction, 0, "", "", RefuseOperation); }

        public static string FormatElapsed(long seconds) { return UnionTexts.FormatElapsed(seconds); }

        void ShowSelectionButtons()
        {
            UnionScreens.Enable(acceptButton, selectedId != NoSelection);
            UnionScreens.Enable(refuseButton, selectedId != NoSelection);
        }
    }
}
