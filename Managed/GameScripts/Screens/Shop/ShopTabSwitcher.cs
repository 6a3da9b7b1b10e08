// Shows one page of the shop window by the selected tab's name: the union exchange page, the
// limited shop page or one of the mall's four category grids; a mall category's cells are refilled
// from the hub's current offers, so that stock and badges follow the purchases.
using GameScripts.GameState;
using GameScripts.Widgets;
using TarnuEngine;

namespace GameScripts.Screens.Shop
{
    public class ShopTabSwitcher : MonoBehaviour
    {
        public const string UnionTab = "tabUnion";
        public const string LimitedTab = "tabLimited";
        public static readonly string[] CategoryTabs = { "tabMall1", "tabMall2", "tabMall3", "tabMall4" };

        public GameObject gridCategory2Object;
        public GameObject gridCategory3Object;
        public GameObject gridCategory1Object;
        public GameObject gridCategory4Object;
        public GameObject limitedShopPage;
        public GameObject unionExchangePage;
        public string selectedTab;
        public GameObject mallPageObject;
        public GameObject mallFrame1;
        public GameObject mallFrame2;
        public GameObject mallFrame3;
        public int visitCount1 = 1;
        public int visitCount2 = 1;
        public int visitCount3 = 1;
        public int visitCount4 = 1;

        void OnEnable() { ApplyTab(); }

        public void ApplyTab()
        {
            foreach (GameObject page in new[] { unionExchangePage, gridCategory2Object, gridCategory3Object, gridCategory4Object, gridCategory1Object, limitedShopPage, mallFrame2, mallFrame3 })
                WidgetSetters.Active(page, false);
            if (selectedTab == UnionTab)
            {
                WidgetSetters.Active(unionExchangePage, true);
                UnionExchangePanel exchange = unionExchangePage != null ? unionExchangePage.GetComponent<UnionExchangePanel>() : null;
                if (exchange != null)
                    exchange.OnListReceived(Singleton<GameEventHub>.instance.unionModel.ExchangeList);
            }
            else if (selectedTab == LimitedTab)
            {
                WidgetSetters.Active(limitedShopPage, true);
                LimitedShopPanel limited = limitedShopPage != null ? limitedShopPage.GetComponent<LimitedShopPanel>() : null;
                if (limited != null)
                    limited.BuildList();
            }
            else if (selectedTab == CategoryTabs[0])
                ShowCategory(1, gridCategory1Object, ref visitCount1);
            else if (selectedTab == CategoryTabs[1])
                ShowCategory(2, gridCategory2Object, ref visitCount2);
            else if (selectedTab == CategoryTabs[2])
                ShowCategory(3, gridCategory3Object, ref visitCount3);
            else if (selectedTab == CategoryTabs[3])
                ShowCategory(4, gridCategory4Object, ref visitCount4);
        }

        void ShowCategory(int k, GameObject grid, ref int visits)
        {
            foreach (GameObject frame in new[] { mallFrame1, mallFrame2, mallFrame3 })
                WidgetSetters.Active(frame, true);
            if (visits == 0)
            {
                if (k != 1)
                    WidgetSetters.Active(grid, true);
                visits = 1;
                return;
            }
            WidgetSetters.Active(grid, true);
            RefreshCategory(k);
        }

        // Each cell of category k is refilled with its index in the whole cell array (a cell left
        // unfilled keeps its slot, so the indexes of the cells after it stay right); the walk ends
        // at the first empty slot.
        public void RefreshCategory(int k)
        {
            MallPanel mall = mallPageObject != null ? mallPageObject.GetComponent<MallPanel>() : null;
            if (mall == null || mall.cells == null)
                return;
            for (int i = 0; i < mall.cells.Length; i++)
            {
                MallGoodsCell cell = mall.cells[i];
                if (cell == null)
                    return;
                if (cell.category == k)
                    mall.RefreshGoods(cell.goodsId, i, k);
            }
        }
    }
}
