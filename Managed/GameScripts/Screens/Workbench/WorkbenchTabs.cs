// The item workbench's four tab pages: tab 0 the evolve page (shown through its parent and prepared),
// tabs 1 to 3 their page objects; the pick lists of pages 1 and 3 are prepared when their tab opens,
// and the shown tab's button looks selected.
using GameScripts.Net;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class WorkbenchTabs : MonoBehaviour
    {
        public const string TabSprite = "tab selected";
        public const string PlainTabSprite = "tab";
        public const int PageQueryValue = 2;
        public const int TabCount = 4;

        public GameObject page1;
        public GameObject page2;
        public GameObject page3;
        public EquipEvolvePanel evolvePanel;
        public EquipmentPickList pickList;
        public RefinePickList refineList;
        // The four tab buttons' faces: the shown tab's wears the tab sprite, the others the plain tab.
        public UIImageWidget tab0Face;
        public UIImageWidget tab1Face;
        public UIImageWidget tab2Face;
        public UIImageWidget tab3Face;
        public string tabSprite;
        public int currentTab;
        public Vector3 normalSize;
        public Vector3 selectedSize;

        public WorkbenchTabs()
        {
            tabSprite = TabSprite;
            currentTab = -1;
        }

        void Start() { SetUp(); }

        public void SetUp()
        {
            normalSize = new Vector3(100f, 41f, 1f);
            selectedSize = new Vector3(102f, 46f, 1f);
            ShowTab(0);
        }

        public void ShowTab(int tab)
        {
            if (tab < 0 || tab >= TabCount)
                return;
            currentTab = tab;
            UIImageWidget[] faces = { tab0Face, tab1Face, tab2Face, tab3Face };
            for (int i = 0; i < faces.Length; i++)
                WidgetSetters.Sprite(faces[i], i == tab ? tabSprite : PlainTabSprite);
            if (evolvePanel != null)
            {
                evolvePanel.SetParentShown(tab == 0);
                if (tab == 0)
                    evolvePanel.Prepare();
            }
            GameObject[] pages = { page1, page2, page3 };
            for (int i = 0; i < pages.Length; i++)
            {
                GameObject page = pages[i];
                if (page == null)
                    continue;
                if (i + 1 != tab)
                    page.SetActiveRecursively(false);
                else if (!page.activeSelf)
                    page.SetActiveRecursively(true);
            }
        }

        public void OnTab0() { ShowTab(0); }
        public void OnTab2() { ShowTab(2); }

        public void OnTab1()
        {
            ShowTab(1);
            pickList = page1 != null ? page1.GetComponent<EquipmentPickList>() : null;
            if (pickList == null)
                return;
            pickList.Prepare();
            var extra = pickList.extraSetting as GameObject;
            if (extra != null)
                extra.SetActiveRecursively(false);
        }

        public void OnTab3()
        {
            ShowTab(3);
            refineList = page3 != null ? page3.GetComponent<RefinePickList>() : null;
            if (refineList != null)
                refineList.Prepare();
        }

        public void SendPageQuery() { MsgSender.Send10210(PageQueryValue); }
    }
}
