// The limited shop page: the shop's offers as rows on three columns, the countdown to the next
// refresh (request 10220 asks for one), the free refreshes of the day (setting 106), and the
// purchase answer (11508, Signal ItemCountStrReceived) shown on the rows of the same offer; the
// mall's balance bar follows both the list and the answer.
using System.Globalization;
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.Net;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Shop
{
    public class LimitedShopPanel : MonoBehaviour
    {
        public const int CountdownText = 9712;
        public const int FreeRefreshText = 9734;
        public const int FreeRefreshSetting = 106;

        public GameObject grid;
        public GameObject rowPrefab;
        public UITextWidget countdownLabel;
        public UITextWidget freeRefreshLabel;
        public MallPanel mallPanel;
        public LimitedGoodsRow[] rows;
        public int parsedItemId;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable()
        {
            Subscribe();
            ShowFreeRefreshes();
        }

        void OnDisable() { Unsubscribe(); }
        void Update() { UpdateCountdown(); }

        public void Subscribe() { Hub.ItemCountStrReceived += OnPurchased; }

        public void Unsubscribe() { Hub.ItemCountStrReceived -= OnPurchased; }

        public void BuildList()
        {
            MallPanel.RefreshBalances(mallPanel);
            var goods = Hub.battleRoomState.goods;
            rows = new LimitedGoodsRow[goods != null ? goods.Count : 0];
            if (grid == null)
                return;
            UIKitTools.DestroyChildren(grid.transform);
            for (int i = 0; i < rows.Length; i++)
            {
                GameObject row = UIKitTools.AddChild(grid, rowPrefab);
                if (row == null)
                    continue;
                rows[i] = row.GetComponent<LimitedGoodsRow>();
                PlaceRow(row, i, goods[i]);
            }
        }

        public void PlaceRow(GameObject row, int i, StructItemCountStr offer)
        {
            row.transform.LocalPositionSetter(new Vector3(i % 3 * 310 - 460, 148 - i / 3 * 150, 1));
            if (rows[i] != null)
                rows[i].Fill(offer);
        }

        public void UpdateCountdown()
        {
            if (countdownLabel != null)
                countdownLabel.SetText(ShopCountdown.Format(CountdownText, ShopCountdown.SecondsTo(Hub.battleRoomState.valueB)));
        }

        public void RequestRefresh() { MsgSender.Send10220(); }

        // A setting that is no whole number counts as no free refresh (logged).
        public void ShowFreeRefreshes()
        {
            string setting = GameSettingColumns.GetText(FreeRefreshSetting);
            int free;
            if (!int.TryParse(setting, NumberStyles.Integer, CultureInfo.InvariantCulture, out free))
                GameDataLog.Warning("Setting " + FreeRefreshSetting + " is no number of free refreshes: \"" + setting + "\"");
            if (freeRefreshLabel != null)
                freeRefreshLabel.SetText(GameDataText.Format(FreeRefreshText, free));
        }

        public void OnPurchased(StructItemCountStr bought)
        {
            MallPanel.RefreshBalances(mallPanel);
            parsedItemId = LimitedGoodsItemId.For(bought.Field1, GameScripts.GameData.Items.ItemPlayer.ClassNumber);
            if (rows == null)
                return;
            foreach (LimitedGoodsRow row in rows)
                if (row != null && row.itemId == parsedItemId && row.count == bought.Field2 && row.hasSecondPrice == bought.Field7 && row.currency == bought.Field5)
                    row.ShowBought(bought);
        }
    }
}
