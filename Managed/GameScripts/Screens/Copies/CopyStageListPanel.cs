// The stages of the selected copy as cards, three to a page, stepped through with two arrows; the
// copy attempt counter and the purchase of an energy refill (10205) for their entries.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData.Copies;
using GameScripts.GameState;
using GameScripts.Screens.Shop;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Copies
{
    public class CopyStageListPanel : MonoBehaviour
    {
        public const int CardsPerPage = 3;
        public const int PageWidth = 740;
        public const float CardSpacing = 250f;
        public const string PagePrefix = "stage page ";
        public const string CardPrefix = "stage card ";

        public UITextWidget counterLabel;
        public UITextWidget titleLabel;
        public GameObject buyButton;
        public GameObject pageRoot;
        public GameObject pagePrefab;
        public GameObject cardPrefab;
        public UIStateButton prevButton;
        public UIStateButton nextButton;
        public GameObject[] pages = new GameObject[0];
        public int pageIndex;


        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable() { Hub.CopyCounterChanged += RefreshCounter; }

        void OnDisable() { Hub.CopyCounterChanged -= RefreshCounter; }

        void Start() { Open(); }

        public void Open()
        {
            RefreshCounter();
            pageIndex = 0;
            BuildPages();
            WidgetSetters.Enabled(prevButton, false);
            if (nextButton != null)
                nextButton.SetEnabled(pages.Length > 1);
        }

        public static int CompareIds(int a, int b) { return a < b ? -1 : a > b ? 1 : 0; }

        public void BuildPages()
        {
            int copyId = GameEventHub.selectedCopyId;
            GameCopyCatalog catalog = Hub.gameCopyCatalog;
            var ids = new List<int>();
            if (catalog.FindInSecondary(copyId) != null)
                ids.AddRange(catalog.FindInSecondary(copyId));
            if (catalog.FindInPrimary(copyId) != null)
                ids.AddRange(catalog.FindInPrimary(copyId));
            ids.Sort(CompareIds);
            if (titleLabel != null)
                titleLabel.SetText(CopyTable.Table != null ? CopyTable.Table.GetCell(copyId, CopyTable.TextC) as string ?? "" : "");
            int pageCount = ids.Count / CardsPerPage + (ids.Count % CardsPerPage != 0 ? 1 : 0);
            pages = new GameObject[pageCount];
            UITabGroup group = pageRoot != null ? pageRoot.GetComponent<UITabGroup>() : null;
            if (group != null)
                group.pages = new GameObject[pageCount];
            if (pageRoot == null || pagePrefab == null)
                return;
            for (int p = 0; p < pageCount; p++)
            {
                GameObject page = UIKitTools.AddChild(pageRoot, pagePrefab);
                page.transform.LocalPositionSetter(new Vector3(PageWidth * p, 0f, 0f));
                page.name = PagePrefix + p.ToString(CultureInfo.InvariantCulture);
                pages[p] = page;
                if (group != null)
                    group.pages[p] = page;
                var swipe = page.GetComponent<UISwipeDrag>();
                if (swipe != null)
                    swipe.SetSpacingAndCount(pageRoot.transform, PageWidth, pageCount);
            }
            if (group != null)
                group.current = 0;
            if (pageCount == 0 || cardPrefab == null)
                return;
            for (int i = 0; i < ids.Count; i++)
            {
                GameObject made = UIKitTools.AddChild(pages[i / CardsPerPage], cardPrefab);
                made.name = CardPrefix + i.ToString(CultureInfo.InvariantCulture);
                made.transform.LocalPositionSetter(new Vector3(i % CardsPerPage * CardSpacing - CardSpacing, 0f, 0f));
                var card = made.GetComponent<CopyStageCard>();
                if (card != null)
                    card.Setup(ids[i]);
            }
        }

        public void PrevPage()
        {
            if (pageIndex > 0)
                pageIndex--;
            SelectPage();
        }

        public void NextPage()
        {
            if (pageIndex < pages.Length - 1)
                pageIndex++;
            SelectPage();
        }

        void SelectPage()
        {
            UITabGroup group = pageRoot != null ? pageRoot.GetComponent<UITabGroup>() : null;
            if (group != null)
                group.Select(pageIndex);
        }

        public void OnPageShown(int index)
        {
            WidgetSetters.Enabled(prevButton, index > 0);
            if (nextButton != null)
                nextButton.SetEnabled(index < pages.Length - 1);
        }

        public void RefreshCounter()
        {
            SocketStruct102 player = Hub.Player;
            if (player != null && counterLabel != null)
                counterLabel.SetText(DungeonCounterFormat.Format(CopyPlayerFields.CopyAttempts(player)));
        }

        // The purchase of request 10205 is the energy refill the stages' entries take: offered as the
        // energy button offers it.
        public void BuyAttempts() { EnergyPurchaseButton.Offer(GameObjectGetter()); }

        public void RefreshBuyButton()
        {
            var button = buyButton != null ? buyButton.GetComponent<UIStateButton>() : null;
            if (button != null)
                button.enabled = true;
        }

        public void ClearSelection()
        {
            GameEventHub.copyEntryPending = false;
            GameEventHub.selectedCopyId = -1;
        }
    }
}
