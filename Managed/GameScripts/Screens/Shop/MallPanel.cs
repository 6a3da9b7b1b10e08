// The mall page of the shop window: the hub's mall offers as cells on four category grids (cells
// numbered in build order: category 1 first, then 2, 3, 4; two columns 308 apart, rows 145 apart),
// the one balance bar of the window (the other pages refresh it through RefreshBalances), the union
// tab by union level, and the purchase result: the stock badge and the green text, or, once an
// offer sold out, the offer removed and every grid rebuilt.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Common;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Items;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Shop
{
    public class MallPanel : MonoBehaviour
    {
        public const int JobBoundKind = MallJobRule.JobBoundKind;
        public const int NoUnionText = 9730;
        public const int UnionLevelText = 9731;
        public const int UnionLevelNeeded = 2;
        public const int BoughtText = LimitedGoodsRow.BoughtText;
        public const string LockedTabSprite = "tab_union_off";
        public const string OpenTabSprite = "tab_union_on";
        public const string CellNamePrefix = "goods";
        public static readonly string[] CategoryNamePrefixes = { "mall1_", "mall2_", "mall3_", "mall4_" };
        public const string FullPricePrefix = "(";
        public const string FullPriceSuffix = ")";
        // The object told after a sold-out rebuild, and the message a pending target receives.
        public const string SoldOutTargetName = "MallGuide";
        public const string PendingTargetMessage = "OnShopOpened";
        public const float ColumnWidth = 308f;
        public const float RowHeight = 145f;
        public static readonly Vector3 ParkedSwitch = new Vector3(1000f, 12f, 0f);
        public static readonly Vector3 ShownSwitch = new Vector3(0f, 12f, 0f);

        public UIStateButton unionTabButton;
        public UIImageWidget unionTabImage;
        public UITextWidget unionTabLabel;
        public GameObject page1;
        public GameObject page2;
        public GameObject page3;
        public GameObject page4;
        public GameObject page5;
        public GameObject page6;
        public GameObject cellPrefab;
        public Transform gridCategory1;
        public Transform gridCategory3;
        public Transform gridCategory2;
        public Transform gridCategory4;
        public GameObject privilegeMarker;
        public UITextWidget balanceALabel;
        public UITextWidget balanceBLabel;
        public UITextWidget balanceCLabel;
        public UITextWidget balanceDLabel;
        public UITextWidget contributionLabel;
        public MallGoodsCell[] cells;
        public GameObject normalSwitchObject;
        public GameObject saleSwitchObject;
        public GameObject lastCellObject;
        public MallGoodsCell currentCell;
        public GameObject floatAnchor;
        public MallGoods soldOutGoods;
        public string pendingTargetName = "";
        public int lastGoodsId;
        public int lastRemaining;
        public int buildIndex;
        public int fillIndex;
        public bool saleActive;
        public int cellSerial;
        public int categoryCount1;
        public int categoryCount2;
        public int categoryCount3;
        public int categoryCount4;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void Start() { SetUp(); }
        void OnDestroy() { TearDown(); }
        void OnEnable() { RefreshUnionTab(); }
        void Update() { NotifyPendingTarget(); }

        public void SetUp()
        {
            GameEventHub hub = Hub;
            hub.MallPurchaseResult += OnPurchaseResult;
            hub.Signal029 += OnBalanceDChanged;
            hub.countdownRecord.GetAvailableEntries();
            saleActive = hub.countdownRecord.changedFlag;
            WidgetSetters.LocalPosition(saleActive ? normalSwitchObject : saleSwitchObject, ParkedSwitch);
            WidgetSetters.LocalPosition(saleActive ? saleSwitchObject : normalSwitchObject, ShownSwitch);
            Rebuild();
            pendingTargetName = hub.discountSale.pendingTargetName;
        }

        public void TearDown()
        {
            GameEventHub hub = Hub;
            hub.MallPurchaseResult -= OnPurchaseResult;
            hub.Signal029 -= OnBalanceDChanged;
        }

        public void Rebuild()
        {
            foreach (GameObject page in new[] { page3, page1, page2, page4, page6, page5 })
                WidgetSetters.Active(page, true);
            LimitedShopPanel limited = page5 != null ? page5.GetComponent<LimitedShopPanel>() : null;
            if (limited != null)
                limited.BuildList();
            cells = new MallGoodsCell[Hub.mallGoods.Count];
            buildIndex = 0;
            fillIndex = 0;
            RefreshBalances(this);
            BuildAllCategories();
            foreach (GameObject page in new[] { page3, page1, page2, page4, page6, normalSwitchObject })
                WidgetSetters.Active(page, false);
        }

        public void BuildAllCategories()
        {
            cellSerial = 0;
            categoryCount1 = BuildCategory(1, gridCategory1);
            categoryCount2 = BuildCategory(2, gridCategory2);
            categoryCount3 = BuildCategory(3, gridCategory3);
            categoryCount4 = BuildCategory(4, gridCategory4);
        }

        // The cells of category k under its grid; returns how many were made.
        int BuildCategory(int k, Transform grid)
        {
            int counter = 0;
            foreach (MallGoods goods in Hub.mallGoods)
            {
                if (goods.category != k)
                    continue;
                counter += 1;
                lastCellObject = grid != null ? UIKitTools.AddChild(grid.GameObjectGetter(), cellPrefab) : null;
                if (lastCellObject != null)
                {
                    var drag = lastCellObject.GetComponent<UIDragObject>();
                    if (drag != null)
                        drag.target = grid;
                    lastCellObject.transform.name = CellNamePrefix + cellSerial.ToString(CultureInfo.InvariantCulture);
                    MallGoodsCell cell = lastCellObject.GetComponent<MallGoodsCell>();
                    if (cell != null && cell.namedChild != null)
                        cell.namedChild.name = CategoryNamePrefixes[k - 1] + counter.ToString(CultureInfo.InvariantCulture);
                    SetUpCell(buildIndex, goods, counter);
                }
                buildIndex += 1;
                cellSerial += 1;
            }
            FillCategory(k);
            return counter;
        }

        public void SetUpCell(int i, MallGoods goods, int position)
        {
            MallGoodsCell cell = lastCellObject.GetComponent<MallGoodsCell>();
            cells[i] = cell;
            currentCell = cell;
            if (cell != null)
            {
                Prepare(cell, goods);
                cell.panelObject = GameObjectGetter();
                PlaceJobBoundPrice(cell, goods.itemId);
            }
            PlaceCell(position, lastCellObject);
        }

        // The cell's badges, currency, stock and time window from the offer.
        static void Prepare(MallGoodsCell cell, MallGoods goods)
        {
            cell.SetTag(goods.tag);
            cell.SetCurrency(ItemPrices.GetPriceCurrency(goods.itemId), goods.priceType);
            cell.SetStock(goods.stock);
            cell.SetTimeLimit(goods.startTime, goods.endTime);
        }

        static void PlaceJobBoundPrice(MallGoodsCell cell, int itemId)
        {
            if (ItemKind(itemId) != JobBoundKind)
                return;
            bool currency6 = ItemPrices.GetPriceCurrency(itemId) == 6;
            WidgetSetters.LocalPosition(cell.currencyIcon, currency6 ? new Vector3(-156f, 130f, 0f) : new Vector3(-167f, 127f, 0f));
            WidgetSetters.LocalPosition(cell.priceLabel, currency6 ? new Vector3(-133f, 133f, 0f) : new Vector3(-149f, 133f, 0f));
        }

        // Position p from 1: odd positions in the left column, even ones in the right.
        public static Vector3 CellPosition(int p)
        {
            return p % 2 == 0 ? new Vector3(ColumnWidth, -RowHeight * (p / 2 - 1), 0f) : new Vector3(0f, -RowHeight * (p / 2), 0f);
        }

        public void PlaceCell(int position, GameObject cellObject)
        {
            if (cellObject != null)
                cellObject.transform.LocalPositionSetter(CellPosition(position));
        }

        public void FillCategory(int k)
        {
            if (k < 1 || k > 5)
                return;
            foreach (MallGoods goods in Hub.mallGoods)
                if (goods.category == k)
                    FillCell(goods, fillIndex++);
        }

        public void FillCell(MallGoods goods, int i)
        {
            MallGoodsCell cell = i < cells.Length ? cells[i] : null;
            if (cell == null || !ItemTables.Items.HasRow(goods.itemId))
                return;
            var item = new ClientItem();
            item.Init(goods.itemId, 0, 0, "", true);
            item.valueA = 1;
            ItemSlotEx slot = cell.GameObjectGetter().SearchComponentInChildren<ItemSlotEx>();
            if (slot != null)
                slot.Show(item);
            ShowKindMarker(cell, goods.itemId);
            ShowItemName(goods.itemId, i);
            cell.price = goods.priceType == MallGoods.SecondPriceType ? ItemPrices.GetExchangePrice(goods.itemId) : ItemPrices.GetPrice(goods.itemId);
            WidgetSetters.TextOrKeep(cell.priceLabel, cell.price.ToString(CultureInfo.InvariantCulture));
            SizeStrikeLine(goods.itemId, i);
            WidgetSetters.TextOrKeep(cell.fullPriceLabel, FullPricePrefix + goods.shownPrice.ToString(CultureInfo.InvariantCulture) + FullPriceSuffix);
            WidgetSetters.TextOrKeep(cell.itemIdLabel, goods.itemId.ToString(CultureInfo.InvariantCulture));
            cell.goodsId = goods.goodsId;
            cell.itemId = goods.itemId;
            cell.category = goods.category;
        }

        // A job-bound look shows its marker only outside a discount sale.
        void ShowKindMarker(MallGoodsCell cell, int itemId)
        {
            if (cell.kindMarker != null)
                cell.kindMarker.SetActive(ItemKind(itemId) == JobBoundKind && !saleActive);
        }

        public void ShowItemName(int itemId, int i)
        {
            var seed = new ClientItemSeed();
            if (seed.Load(itemId))
                WidgetSetters.TextOrKeep(cells[i].nameLabel, seed.GetColoredName());
        }

        // The strike line's height by the number of the price's digits (1 to 8).
        static readonly float[] StrikeHeights = { 20f, 35f, 50f, 60f, 70f, 80f, 95f, 110f };

        public void SizeStrikeLine(int itemId, int i)
        {
            int digits = ItemPrices.GetPrice(itemId).ToString(CultureInfo.InvariantCulture).Length;
            GameObject line = cells[i].strikeLine;
            if (line != null && digits >= 1 && digits <= StrikeHeights.Length)
                line.transform.LocalScaleSetter(new Vector3(2.2f, StrikeHeights[digits - 1], 1f));
        }

        public void RefreshGoods(int goodsId, int i, int category)
        {
            foreach (MallGoods goods in Hub.mallGoods)
                if (goods.goodsId == goodsId)
                    RefillCell(goods, i);
        }

        public void RefillCell(MallGoods goods, int i)
        {
            if (cells == null || i < 0 || i >= cells.Length || cells[i] == null)
                return;
            currentCell = cells[i];
            Prepare(currentCell, goods);
            currentCell.panelObject = GameObjectGetter();
            ShowKindMarker(currentCell, goods.itemId);
            PlaceJobBoundPrice(currentCell, goods.itemId);
        }

        public static void RefreshBalances(MallPanel panel)
        {
            if (panel == null)
                return;
            GameEventHub hub = Hub;
            WidgetSetters.TextOrKeep(panel.contributionLabel, AmountText.Format(hub.unionModel.Contribution));
            SocketStruct102 player = hub.Player;
            if (player != null)
            {
                WidgetSetters.TextOrKeep(panel.balanceDLabel, AmountText.Format(player.Field37));
                WidgetSetters.TextOrKeep(panel.balanceALabel, AmountText.Format(System.Math.Max(0, PlayerFields.AmountA(player))));
                WidgetSetters.TextOrKeep(panel.balanceBLabel, AmountText.Format(PlayerFields.AmountB(player)));
                WidgetSetters.TextOrKeep(panel.balanceCLabel, AmountText.Format(PlayerFields.PrimaryCurrency(player)));
            }
            WidgetSetters.Active(panel.privilegeMarker, hub.privilegeFlag != 0);
        }

        public void OnBalanceDChanged(int value) { WidgetSetters.TextOrKeep(balanceDLabel, AmountText.Format(value)); }

        public void RefreshUnionTab()
        {
            Collider tabCollider = unionTabButton != null ? unionTabButton.GetComponent<Collider>() : null;
            SetTabSprite(LockedTabSprite);
            if (tabCollider != null)
                tabCollider.enabled = false;
            int level = Hub.unionModel.unionLevel;
            if (level < 1)
                WidgetSetters.TextOrKeep(unionTabLabel, ExlTableSet.GetTextOr(NoUnionText, ""));
            else if (level == 1)
                WidgetSetters.TextOrKeep(unionTabLabel, GameDataText.Format(UnionLevelText, UnionLevelNeeded));
            else
            {
                if (tabCollider != null)
                    tabCollider.enabled = true;
                SetTabSprite(OpenTabSprite);
                WidgetSetters.TextOrKeep(unionTabLabel, "");
            }
        }

        void SetTabSprite(string sprite)
        {
            if (unionTabButton != null)
                unionTabButton.normalSprite = sprite;
            WidgetSetters.Sprite(unionTabImage, sprite);
        }

        // A list shorter than two leaves the missing value as it was.
        public void OnPurchaseResult(List<int> result)
        {
            if (result != null && result.Count > 0)
                lastGoodsId = result[0];
            if (result != null && result.Count > 1)
                lastRemaining = result[1];
            if (cells != null)
                foreach (MallGoodsCell cell in cells)
                    if (cell != null && cell.goodsId == lastGoodsId)
                        cell.SetStock(lastRemaining);
            if (lastRemaining != 0)
            {
                RefreshBalances(this);
                ShowBoughtText();
                return;
            }
            List<MallGoods> goods = Hub.mallGoods;
            int last = goods.FindLastIndex(g => g.goodsId == lastGoodsId);
            if (last >= 0)
            {
                soldOutGoods = goods[last];
                goods.RemoveAt(last);
            }
            foreach (Transform grid in new[] { gridCategory1, gridCategory3, gridCategory2, gridCategory4 })
                if (grid != null)
                    UIKitTools.DestroyChildrenImmediate(grid);
            Rebuild();
            pendingTargetName = SoldOutTargetName;
        }

        public void ShowBoughtText()
        {
            RisingTextPopup.Spawn(LimitedGoodsRow.FloatingTextPrefab, floatAnchor, ExlTableSet.GetTextOr(BoughtText, ""), LimitedGoodsRow.FloatColor, LimitedGoodsRow.FloatOffset);
        }

        public void RememberAnchor(GameObject tapped)
        {
            Transform parent = tapped != null ? tapped.transform.parent : null;
            MallGoodsCell cell = parent != null ? parent.GameObjectGetter().GetComponent<MallGoodsCell>() : null;
            if (cell != null)
                floatAnchor = cell.floatAnchor;
        }

        public void SetPendingTarget(string name) { pendingTargetName = name; }

        // Delivered once the named object exists; the name is then consumed.
        public void NotifyPendingTarget()
        {
            if (string.IsNullOrEmpty(pendingTargetName))
                return;
            GameObject target = GameObject.Find(pendingTargetName);
            if (target == null)
                return;
            target.SendMessageNoArg(PendingTargetMessage, UIMessages.DontRequireReceiver);
            pendingTargetName = "";
            Hub.discountSale.pendingTargetName = "";
        }

        // Job-bound looks are item kind 22 (the item table's type column); 0 without a row.
        static int ItemKind(int itemId)
        {
            var seed = new ClientItemSeed();
            return seed.Load(itemId) ? seed.GetItemType() : 0;
        }
    }
}
