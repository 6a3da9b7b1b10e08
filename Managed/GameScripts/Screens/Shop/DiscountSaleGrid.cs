// The discount sale's grid page: a fixed set of cells filled from the sale's available items (items
// beyond the last cell are not shown), the sale's period from its start and end dates, and the
// cells refilled whenever the sale counts a purchase.
using System.Collections.Generic;
using GameScripts.GameData;
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Shop
{
    public class DiscountSaleGrid : MonoBehaviour
    {
        public const int PeriodText = 3627;

        public GameObject[] cells;
        public UITextWidget periodLabel;

        static CountdownRecord Sale { get { return Singleton<GameEventHub>.instance.countdownRecord; } }

        void Start() { SetUp(); }
        void OnDestroy() { TearDown(); }

        public void SetUp()
        {
            Sale.AddChangedHandler(OnSaleChanged);
            Show();
        }

        public void TearDown() { Sale.RemoveChangedHandler(OnSaleChanged); }

        public void Show()
        {
            if (!Sale.changedFlag)
                return;
            string[] start = Sale.startDateText.Split('-'), end = Sale.endDateText.Split('-');
            if (periodLabel != null)
                periodLabel.SetText(GameDataText.Format(PeriodText, Part(start, 1), Part(start, 2), Part(end, 1), Part(end, 2)));
            foreach (GameObject cell in Cells())
                cell.SetActive(false);
            List<StructMallActivityItem> available = Sale.GetAvailableEntries();
            if (available.Count == 0)
                return;
            Fill(available);
            GameEventHub.MarkSaleSeen();
        }

        public void OnSaleChanged(List<StructMallActivityItem> available)
        {
            if (!Sale.changedFlag || available == null || available.Count == 0)
                return;
            GameObject[] shown = Cells();
            for (int i = Fill(available); i < shown.Length; i++)
                shown[i].SetActive(false);
            GameEventHub.MarkSaleSeen();
        }

        // Cells from the first, one per record while cells are left; returns how many were filled.
        int Fill(List<StructMallActivityItem> available)
        {
            GameObject[] shown = Cells();
            int filled = 0;
            while (filled < available.Count && filled < shown.Length)
            {
                shown[filled].SetActive(true);
                DiscountGoodsCell cell = shown[filled].GetComponent<DiscountGoodsCell>();
                if (cell != null)
                    cell.Show(available[filled]);
                filled += 1;
            }
            return filled;
        }

        GameObject[] Cells() { return System.Array.FindAll(cells ?? new GameObject[0], cell => cell != null); }

        static string Part(string[] parts, int i) { return i < parts.Length ? parts[i] : ""; }
    }
}
