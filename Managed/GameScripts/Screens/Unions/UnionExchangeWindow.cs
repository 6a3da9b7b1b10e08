// The union's exchange: the offered items three to a row, the player's contribution and balances A
// and B, and the request for the day's exchange (11414) after a confirmation naming the limit of
// the union's level.
using System;
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Common;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class UnionExchangeWindow : MonoBehaviour
    {
        public const int TitleText = 3279;
        public const int ConfirmText = 3282;
        public const long Threshold = 100000;
        public const float CellWidth = 275f;
        public const float RowHeight = 140f;

        static Action confirmCallback;

        public GameObject grid;
        public GameObject cellPrefab;
        public GameObject unused;
        public UITextSetter titleCaption;
        public NumberLabel contributionLabel;
        public NumberLabel balanceALabel;
        public NumberLabel balanceBLabel;

        static GameEventHub Hub { get { return UnionScreens.Hub; } }

        void Start() { Open(); }

        void OnDestroy() { Close(); }

        public void Open()
        {
            UnionScreens.Show(titleCaption, ExlTableSet.GetText(TitleText));
            GameEventHub hub = Hub;
            hub.Signal135 += RefreshBalanceA;
            hub.Signal136 += RefreshBalanceB;
            hub.unionModel.ExchangeListChanged += BuildCells;
            hub.unionModel.ExchangeEntryChanged += OnEntryChanged;
            hub.unionModel.TotalBChanged += RefreshContribution;
            RefreshContribution();
            RefreshBalanceA();
            RefreshBalanceB();
            BuildCells(hub.unionModel.ExchangeList);
        }

        public void Close()
        {
            GameEventHub hub = Hub;
            hub.Signal135 -= RefreshBalanceA;
            hub.Signal136 -= RefreshBalanceB;
            hub.unionModel.ExchangeListChanged -= BuildCells;
            hub.unionModel.ExchangeEntryChanged -= OnEntryChanged;
            hub.unionModel.TotalBChanged -= RefreshContribution;
        }

        // Cell i of a row of three sits at x = 465, -85, 190 (in that order), rows 140 apart.
        public static Vector3 CellPosition(int i)
        {
            return new Vector3(((i + 2) % 3) * CellWidth - 85f, -10f - (i / 3) * RowHeight, -20f);
        }

        public void BuildCells(List<StructItemCount> entries)
        {
            UnionScreens.ClearRows(grid);
            int i = 0;
            foreach (StructItemCount entry in entries ?? new List<StructItemCount>())
            {
                if (entry == null)
                    continue;
                UnionExchangeCell cell = UnionScreens.AddRow<UnionExchangeCell>(grid, cellPrefab);
                if (cell == null)
                    return;
                cell.GameObjectGetter().transform.LocalPositionSetter(CellPosition(i++));
                cell.Setup(entry.Field1, entry.Field2, entry.Field3);
            }
        }

        public UnionExchangeCell[] Cells() { return UnionScreens.Rows<UnionExchangeCell>(grid); }

        public void OnEntryChanged(StructItemCount entry)
        {
            if (entry == null)
                return;
            foreach (UnionExchangeCell cell in Cells())
                if (cell.itemId == entry.Field1 && cell.count == entry.Field2)
                    cell.SetBought(entry.Field3);
        }

        public void RefreshContribution(long ignored) { RefreshContribution(); }

        public void RefreshContribution() { Show(contributionLabel, Hub.unionModel.Contribution); }

        // Balance A is the player record's field 30 (message 10209), balance B its field 14 (10210).
        public void RefreshBalanceA()
        {
            SocketStruct102 player = Hub.Player;
            if (player != null)
                Show(balanceALabel, player.Field30);
        }

        public void RefreshBalanceB()
        {
            SocketStruct102 player = Hub.Player;
            if (player != null)
                Show(balanceBLabel, player.Field14);
        }

        static void Show(NumberLabel label, long value)
        {
            if (label == null)
                return;
            label.threshold = Threshold;
            label.SetValue(value);
        }

        public static int ExchangeLimit() { return UnionTables.Instance.ExchangeLimit(Hub.unionModel.unionLevel); }

        public void AskRequest()
        {
            if (confirmCallback == null)
                confirmCallback = ConfirmRequest;
            new Toast().ShowWithOptions(UnionTexts.Text(ConfirmText, ExchangeLimit()), this.GameObjectGetter(), confirmCallback, null, Toast.NoDepth);
        }

        public static void ConfirmRequest() { MsgSender.Send150(); }

        public void Refresh() {}
    }
}
