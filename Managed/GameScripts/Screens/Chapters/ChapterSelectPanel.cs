// The dungeon map: the unlocked chapters of one chapter group (1: below 100, 2: from 100 up, 3:
// from 2000 up) as swipeable pages, the selected chapter, the two arrows to its neighbours and its
// title. The progress comes from the hub's copy catalogue.
using System.Collections.Generic;
using GameScripts.GameData;
using GameScripts.GameData.Copies;
using GameScripts.GameState;
using GameScripts.Screens.Windows;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Chapters
{
    public partial class ChapterSelectPanel : MonoBehaviour
    {
        public const float WideRatio = 1.5f;
        public const float StripBaseWidth = 960f;
        public const float NarrowWidth = 962f;
        public const string OtherGroupLog = "The focus copy's chapter is in another chapter group";
        public const string PageDestroyedLog = "Chapter page removed";

        public static int currentGroup = 1;

        public GameObject itemPrefab;
        public GameObject prevButton;
        public GameObject nextButton;
        public GameObject titleHolder;
        public UIDrawPanel listPanel;
        public UITabGroup pages;
        public List<ChapterPage> items;
        public string panelName;
        public int selectedChapter = -1;

        public ChapterSelectPanel()
        {
            items = new List<ChapterPage>();
            panelName = "ui/windows/copy map";
        }

        static GameCopyCatalog Catalog { get { return Singleton<GameEventHub>.instance.gameCopyCatalog; } }

        // The chapter of a copy (its copy-table chapter cell); -1 without a row.
        static int ChapterOfCopy(int copyId)
        {
            ExlTable table = CopyTable.Table;
            object cell = table != null ? table.GetCell(copyId, CopyTable.Chapter) : null;
            return cell is int ? (int)cell : -1;
        }

        public static bool InGroup(int chapter, int group)
        {
            switch (group)
            {
            case 1: return chapter < 100;
            case 2: return chapter >= 100;
            case 3: return chapter >= 2000;
            default: return true;
            }
        }

        // The title cell of the chapter's row; null without one.
        public static string ChapterTitle(int chapter)
        {
            ExlTable table = ExlTableSet.ConfigTable048;
            return table != null ? table.GetCell(chapter, ExlColumnIndex048.title) as string : null;
        }

        // The resource path of the chapter's map picture; null without one.
        public static string ChapterArt(int chapter)
        {
            ExlTable table = ExlTableSet.ConfigTable048;
            return table != null ? table.GetCell(chapter, ExlColumnIndex048.map) as string : null;
        }

        void ShowTitle(int chapter)
        {
            UITextWidget title = titleHolder != null ? titleHolder.GetComponent<UITextWidget>() : null;
            string text = ChapterTitle(chapter);
            if (title != null && text != null)
                title.SetText(text);
        }

        public void Open()
        {
            GameCopyCatalog catalog = Catalog;
            if (catalog.GetValueC() == -1)
            {
                selectedChapter = catalog.GetTopNormalChapter();
                currentGroup = 1;
            }
            else
            {
                selectedChapter = ChapterOfCopy(catalog.GetValueC());
                if (selectedChapter <= 99)
                    currentGroup = 1;
                else if (selectedChapter <= 199)
                    currentGroup = 2;
                else if (selectedChapter >= 2000)
                    currentGroup = 3;
            }
            ShowGroup(currentGroup, true);
        }

        public void ShowGroup(int group, bool useFocus)
        {
            ClearItems();
            currentGroup = group;
            ChooseSelectedChapter(useFocus);
            int width = (int)FitStrip().z;
            foreach (int chapter in Catalog.GetUnlockedChapters())
            {
                if (!InGroup(chapter, group))
                    continue;
                ChapterPage page = AddPage(chapter, width);
                if (chapter == selectedChapter)
                {
                    if (group == 1)
                        page.ShowSelected(titleHolder);
                    else
                        page.ShowSelectedInGroup(group);
                }
                items.Add(page);
            }
            if (items.Count == 0)
            {
                if (group == 2)
                    AddPage(GameCopyCatalog.Type4Chapter, width).ShowPlaceholder();
            }
            else if (titleHolder != null)
                ShowTitle(items[0].chapterId);
            SelectCurrent(useFocus);
        }

        ChapterPage AddPage(int chapter, int width)
        {
            GameObject added = pages.AddPageAndLayout(itemPrefab, width);
            ChapterPage page = added.GetComponent<ChapterPage>() ?? added.AddComponentOfType<ChapterPage>();
            page.chapterId = chapter;
            page.titleHolder = titleHolder;
            ShowCopyMap(added, chapter);
            return page;
        }

        public bool ChooseSelectedChapter(bool useFocus)
        {
            GameCopyCatalog catalog = Catalog;
            if (catalog.GetValueC() != -1 && useFocus)
            {
                selectedChapter = ChapterOfCopy(catalog.GetValueC());
                return InGroup(selectedChapter, currentGroup);
            }
            switch (currentGroup)
            {
            case 1: selectedChapter = catalog.GetTopNormalChapter(); break;
            case 2: selectedChapter = catalog.GetTopType4Chapter(); break;
            case 3: selectedChapter = catalog.GetTopType5Chapter(); break;
            }
            return true;
        }

        public void SelectCurrent(bool useFocus)
        {
            if (!ChooseSelectedChapter(useFocus))
            {
                GameDataLog.Warning(OtherGroupLog);
                return;
            }
            int position = items.FindIndex(p => p.chapterId == selectedChapter);
            if (position >= 0)
                pages.SelectPage(position);
            else if (items.Count > 0)
                pages.SelectPage(items.Count - 1);
        }

        public void OnPageSelected(int position)
        {
            GameCopyCatalog catalog = Catalog;
            selectedChapter = items[position].chapterId;
            SetArrow(prevButton, catalog.IsChapterUnlocked(selectedChapter - 1));
            SetArrow(nextButton, catalog.IsChapterUnlocked(selectedChapter + 1));
            catalog.SetLastPassedCopy(-1);
            if (titleHolder != null)
                ShowTitle(selectedChapter);
        }

        static void SetArrow(GameObject arrow, bool enabled)
        {
            UIStateButton button = arrow != null ? arrow.GetComponent<UIStateButton>() : null;
            WidgetSetters.Enabled(button, enabled);
        }

        public void ShowPrevious() { Step(-1); }
        public void ShowNext() { Step(1); }

        void Step(int direction)
        {
            if (!Catalog.IsChapterUnlocked(selectedChapter + direction))
                return;
            selectedChapter += direction;
            int position = items.FindIndex(p => p.chapterId == selectedChapter);
            if (position >= 0)
                pages.Select(position);
        }

        public static void ResetFocus()
        {
            GameCopyCatalog catalog = Catalog;
            catalog.SetValueC(-1);
            catalog.SetLastPassedCopy(-1);
        }

        public void OpenNamedPanel()
        {
            Object[] stacks = Object.FindObjectsOfType(typeof(WindowStack));
            if (stacks.Length > 0)
                ((WindowStack)stacks[0]).OpenWindow(panelName);
        }

        // The strip keeps its clip rectangle but its width: 962 on screens narrower than 3:2, wider
        // ones in proportion.
        public Vector4 FitStrip()
        {
            Vector4 clip = listPanel.GetClipRange();
            clip.z = StripWidth((float)Screen.width / Screen.height);
            listPanel.SetClipRange(clip);
            return clip;
        }

        public static float StripWidth(float ratio)
        {
            return ratio < WideRatio ? NarrowWidth : ratio / WideRatio * StripBaseWidth + 2f;
        }

        public void ClearItems()
        {
            foreach (ChapterPage page in items)
            {
                GameDataLog.Warning(PageDestroyedLog);
                Object.DestroyNoDelay(page.GameObjectGetter());
            }
            pages.Clear();
            items.Clear();
        }
    }
}
