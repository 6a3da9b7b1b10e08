// The unions a player without one can apply to (request 11402): pages of 20 rows, a tap applying
// to a union or withdrawing the application (11405). A new list starts again at page 1 and row 1;
// an empty one says so. The browser closes itself once the player has a union.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Net;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class UnionBrowserPanel : MonoBehaviour
    {
        // The first column's caption is the browser's own row: the ranking board's 4030 is its own.
        public static readonly int[] CaptionTexts = { 4051, 3213, 3255, 3256 };
        public const int LimitText = 4048;
        public const string PageFormat = "{0}/{1}";
        public const int Apply = 1;
        public const int Withdraw = 0;

        public UITextWidget[] captions = new UITextWidget[4];
        public UITextWidget limitLabel;
        public UITextWidget pageLabel;
        public UIStateButton prevButton;
        public UIStateButton nextButton;
        public GameObject noUnionObject;
        // The line shown in place of the rows when the server lists no union.
        public GameObject emptyLine;
        public GameObject subPanelPrefab;
        public GameObject listGrid;
        public GameObject rowPrefab;
        public int rowNumber;
        public int currentPage;
        public int pageCount;
        public int pageSize;

        public UnionBrowserPanel()
        {
            currentPage = 1;
            pageCount = 1;
            pageSize = 20;
        }

        static UnionModel Union { get { return UnionScreens.Union; } }

        List<SocketStruct120> Unions { get { return Union.unionList; } }

        void Start()
        {
            SetCaptions();
            Open();
        }

        void OnDestroy() { Close(); }

        public void Open()
        {
            Union.UnionCreated += CloseSelf;
            Union.UnionInfoLoaded += CloseSelf;
            Union.ApplyStateChanged += OnApplyState;
            Union.UnionListReceived += OnListReceived;
            MsgSender.Send138();
        }

        public void Close()
        {
            Union.UnionCreated -= CloseSelf;
            Union.UnionInfoLoaded -= CloseSelf;
            Union.ApplyStateChanged -= OnApplyState;
            Union.UnionListReceived -= OnListReceived;
        }

        public void SetCaptions()
        {
            WidgetSetters.Active(noUnionObject, !Union.InUnion);
            for (int i = 0; i < captions.Length && i < CaptionTexts.Length; i++)
                UnionScreens.Show(captions[i], ExlTableSet.GetText(CaptionTexts[i]));
            UnionScreens.Show(limitLabel, UnionTexts.Text(LimitText, UnionScreens.Hub.privilegeHolder.counter));
            WidgetSetters.Enabled(prevButton, false);
            WidgetSetters.Enabled(nextButton, false);
        }

        public void ShowPageLabel()
        {
            UnionScreens.Show(pageLabel, string.Format(CultureInfo.InvariantCulture, PageFormat, currentPage, pageCount));
        }

        // Every list starts again at page 1 and row 1.
        public void OnListReceived()
        {
            UnionScreens.ClearRows(listGrid);
            List<SocketStruct120> unions = Unions;
            WidgetSetters.Active(emptyLine, unions != null && unions.Count == 0);
            if (unions == null)
                return;
            rowNumber = 0;
            currentPage = 1;
            pageCount = unions.Count / pageSize + (unions.Count % pageSize != 0 ? 1 : 0);
            if (pageCount < 1)
                pageCount = 1;
            ShowRows(0, System.Math.Min(pageSize, unions.Count));
            UnionScreens.Reposition(listGrid);
            ShowPageLabel();
            WidgetSetters.Enabled(prevButton, false);
            WidgetSetters.Enabled(nextButton, currentPage < pageCount);
        }

        public void NextPage()
        {
            if (currentPage >= pageCount || Unions == null)
                return;
            UnionScreens.ClearRows(listGrid);
            int start = rowNumber;
            ShowRows(start, System.Math.Min(pageSize, Unions.Count - start));
            TurnedTo(currentPage + 1);
        }

        public void PrevPage()
        {
            if (currentPage < 2 || Unions == null)
                return;
            UnionScreens.ClearRows(listGrid);
            int start = pageSize * (currentPage - 2);
            rowNumber = start;
            ShowRows(start, pageSize);
            TurnedTo(currentPage - 1);
        }

        void TurnedTo(int page)
        {
            UnionScreens.Reposition(listGrid);
            if (listGrid != null)
                listGrid.transform.LocalPositionSetter(Vector3.Zero);
            currentPage = page;
            ShowPageLabel();
            WidgetSetters.Enabled(prevButton, currentPage > 1);
            WidgetSetters.Enabled(nextButton, currentPage < pageCount);
        }

        void ShowRows(int start, int count)
        {
            List<SocketStruct120> unions = Unions;
            for (int i = start; i < start + count && i < unions.Count; i++)
            {
                SocketStruct120 union = unions[i];
                if (union == null)
                    continue;
                var row = UnionScreens.AddRow<UnionListRow>(listGrid, rowPrefab);
                rowNumber++;
                if (row != null)
                    row.Setup(rowNumber, union.Field1, UnionTexts.Decimal(rowNumber), UnionTexts.Shown(union.Field2), UnionTexts.Decimal(union.Field6),
                              UnionTexts.Shown(union.Field5), UnionTexts.Decimal(union.Field7), UnionTexts.Decimal(union.Field8),
                              union.Field11, GameObjectGetter());
            }
        }

        // Only a player without a union applies; a union id without its row sends nothing.
        public void ToggleApply(long unionId)
        {
            if (Union.InUnion)
                return;
            UnionListRow row = FindRow(unionId);
            if (row != null)
                MsgSender.Send141(unionId, row.applied != 0 ? Withdraw : Apply);
        }

        public void OnApplyState(long unionId, int state)
        {
            UnionListRow row = FindRow(unionId);
            if (row != null)
                row.SetApplied(state);
        }

        public void CloseSelf() { UIKitTools.Destroy(GameObjectGetter()); }

        public void OpenSubPanel() { UnionScreens.OpenAbove(GameObjectGetter(), subPanelPrefab); }

        UnionListRow FindRow(long unionId)
        {
            foreach (UnionListRow row in ComponentsInChildren<UnionListRow>(false))
                if (row.unionId == unionId)
                    return row;
            return null;
        }
    }
}
