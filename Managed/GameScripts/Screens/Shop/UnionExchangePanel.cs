// The union exchange page of the shop window: the union's exchange list as cells on three columns
// (asked for with 11414, redrawn for 10425 and, one entry at a time, 10428), the day's exchange limit
// of the union's level, the player's exchange points that the prices are paid in (10420) and the
// countdown to the shop's second refresh; the mall's balance bar follows every change.
using System.Collections.Generic;
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Unions;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Shop
{
    public class UnionExchangePanel : MonoBehaviour
    {
        public const int DailyLimitText = 9734;
        public const int PointsText = 3296;
        public const int CountdownText = LimitedShopPanel.CountdownText;

        public GameObject grid;
        public GameObject cellPrefab;
        public UITextWidget countdownLabel;
        public UITextWidget dailyLimitLabel;
        public UITextWidget pointsLabel;
        public MallPanel mallPanel;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable() { SetUp(); }
        void OnDisable() { TearDown(); }
        void Update() { UpdateCountdown(); }

        public void SetUp()
        {
            if (dailyLimitLabel != null)
                dailyLimitLabel.SetText(GameDataText.Format(DailyLimitText, DailyLimit()));
            Hub.unionModel.ExchangeEntryChanged += OnEntryChanged;
            Hub.unionModel.ExchangeListChanged += OnListReceived;
            Hub.unionModel.On10420 += ShowPoints;
            ShowPoints(Hub.unionModel.ownMemberValue10);
        }

        public void ShowPoints(long points)
        {
            if (pointsLabel != null)
                pointsLabel.SetText(GameDataText.Format(PointsText, points));
        }

        public void TearDown()
        {
            Hub.unionModel.ExchangeEntryChanged -= OnEntryChanged;
            Hub.unionModel.ExchangeListChanged -= OnListReceived;
            Hub.unionModel.On10420 -= ShowPoints;
        }

        // The union level table's limit; 20 for a level without a row.
        public static int DailyLimit() { return UnionTables.Instance.ExchangeLimit(Hub.unionModel.unionLevel); }

        public static Vector3 CellPosition(int i) { return new Vector3(i % 3 * 310 - 460, 13 - i / 3 * 150, 1); }

        public void OnListReceived(List<StructItemCount> list)
        {
            MallPanel.RefreshBalances(mallPanel);
            if (grid == null)
                return;
            UIKitTools.DestroyChildrenImmediate(grid.transform);
            int i = 0;
            foreach (StructItemCount entry in list ?? new List<StructItemCount>())
            {
                if (entry == null)
                    continue;
                UnionExchangeCell cell = UnionScreens.AddRow<UnionExchangeCell>(grid, cellPrefab);
                if (cell == null)
                    return;
                cell.TransformGetter().LocalPositionSetter(CellPosition(i++));
                cell.Setup(entry.Field1, entry.Field2, entry.Field3);
            }
        }

        public void OnEntryChanged(StructItemCount entry)
        {
            MallPanel.RefreshBalances(mallPanel);
            if (entry == null)
                return;
            foreach (UnionExchangeCell cell in UnionScreens.Rows<UnionExchangeCell>(grid))
                if (cell.itemId == entry.Field1 && cell.count == entry.Field2)
                    cell.SetBought(entry.Field3);
        }

        public void UpdateCountdown()
        {
            if (countdownLabel != null)
                countdownLabel.SetText(ShopCountdown.Format(CountdownText, ShopCountdown.SecondsTo(Hub.battleRoomState.valueA)));
        }

        public void RequestList() { MsgSender.Send150(); }
    }
}
