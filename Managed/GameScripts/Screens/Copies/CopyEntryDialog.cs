// The dialog of one copy opened from the chapter map: its name, figures and drops (each named, its
// tip on a tap), up to three
// difficulty tabs, entering (at once into the battle scene, or by request 10601 behind the waiting
// mask) and sweeping (the sweep panel, or a paid sweep for a sweep-only copy).
using System.Globalization;
using GameScripts.GameData.Copies;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Items;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Copies
{
    public class CopyEntryDialog : MonoBehaviour
    {
        public const string TabChildName = "tab image";
        public const string TabSelectedSprite = "copy tab selected";
        public const string TabNormalSprite = "copy tab normal";
        public const string TabDisabledSprite = "copy tab disabled";
        public const string SweepActiveSprite = "copy sweep active";
        public const string SweepNormalSprite = "copy sweep normal";
        public const int BattleScene = 14;
        public const int TitleText = 2006;
        public const int SweepCountText = 2007;
        public const int LevelText = 2018;
        public const int SecondModeSubtitle = 2023;
        public const int PaidSweepText = 2024;
        public const int PaidSweepPrice = 10;
        public const int Subtitle = 6100;
        public const int DropDepth = 11;
        public const int IconDepth = 15;
        public const float SweepForward = 50f;
        public const float EnterWaitSeconds = 10f;
        public const string CountOpen = " ", CountSeparator = "/", CountClose = "";

        public UITextWidget nameLabel;
        public GameObject tab1, tab2, tab3;
        public ItemSlot[] dropSlots = new ItemSlot[0];
        public Component spare;
        public UITextureWidget[] dropIcons = new UITextureWidget[0];
        public UITextWidget titleLabel;
        public string copyName;
        public GameObject sweepPrefab;
        public GameObject sweepButton;
        public UITextWidget subtitleLabel;
        public GameObject modeObject;
        public GameObject[] modeOnObjects = new GameObject[0];
        public GameObject[] infoObjects = new GameObject[0];
        public int mode = -1;
        public int copyId = -1;
        public int secondCopyId = -1, thirdCopyId = -1;
        public int baseCopyId;
        public bool sweepOnly;
        public int dropCount;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static GameCopyCatalog Catalog { get { return Hub.gameCopyCatalog; } }

        public static GameObject FindChild(GameObject parent, string name)
        {
            if (parent == null || string.IsNullOrEmpty(name))
                return null;
            Transform found = parent.transform.Find(name);
            return found != null ? found.GameObjectGetter() : null;
        }

        void OnEnable()
        {
            Hub.SweepCountChanged += RefreshSweepCount;
            Hub.SweepStartedNotice += OnSweepStarted;
        }

        void OnDisable()
        {
            Hub.SweepCountChanged -= RefreshSweepCount;
            Hub.SweepStartedNotice -= OnSweepStarted;
        }

        public void Setup(int copyId, string copyName, int firstValue, int mode)
        {
            this.copyId = copyId;
            this.copyName = copyName;
            sweepOnly = firstValue != 0;
            WidgetSetters.Text(nameLabel, copyName);
            baseCopyId = copyId;
            RefreshSweepButton();
            SetModeObjects(true);
            GameCopyCatalog catalog = Catalog;
            switch (mode)
            {
            case 2:
                this.mode = 2;
                WidgetSetters.ActiveTree(tab1, false);
                WidgetSetters.ActiveTree(tab3, false);
                WidgetSetters.ActiveTree(tab2, true);
                RefreshSweepCount();
                WidgetSetters.Text(subtitleLabel, ExlTableSet.GetText(SecondModeSubtitle));
                Collider locked = ColliderOf(FindChild(tab2, TabChildName)) ?? ColliderOf(tab2);
                if (locked != null)
                    locked.enabled = false;
                RefreshDrops();
                break;
            case 1:
                this.mode = 1;
                secondCopyId = catalog.NextCopy(copyId);
                thirdCopyId = catalog.ThirdCopy(secondCopyId);
                if (secondCopyId == -1 || !catalog.IsCleared(copyId))
                    SetTabState(tab2, false);
                if (thirdCopyId == -1 || !catalog.IsCleared(secondCopyId))
                    SetTabState(tab3, false);
                ShowTitles();
                ShowTab1();
                break;
            case 3:
                this.mode = 3;
                secondCopyId = catalog.NextCopy(copyId);
                thirdCopyId = catalog.ThirdCopy(secondCopyId);
                SetTabState(tab2, true);
                SetTabState(tab3, true);
                ShowTitles();
                ShowTab1();
                SetModeObjects(false);
                RefreshInfo(copyId);
                break;
            }
        }

        void ShowTitles()
        {
            WidgetSetters.Text(titleLabel, ExlTableSet.GetText(TitleText));
            WidgetSetters.Text(subtitleLabel, ExlTableSet.GetText(Subtitle));
        }

        public void ShowTab1() { ShowTab(1, baseCopyId); }
        public void ShowTab2() { ShowTab(2, secondCopyId); }
        public void ShowTab3() { ShowTab(3, thirdCopyId); }

        void ShowTab(int tab, int id)
        {
            copyId = id;
            if (mode == 3)
                RefreshInfo(copyId);
            else
                RefreshDrops();
            SetTabSprites(tab);
            RefreshSweepButton();
            if (tab != 1)
                RefreshInfo(copyId);
        }

        // A disabled tab takes no taps and shows its disabled sprite.
        public void SetTabState(GameObject tab, bool enabled)
        {
            Collider collider = ColliderOf(tab);
            if (collider != null)
                collider.enabled = enabled;
            SetSprite(FindChild(tab, TabChildName), enabled ? TabNormalSprite : TabDisabledSprite);
        }

        public void SetModeObjects(bool on)
        {
            WidgetSetters.ActiveTree(modeObject, on);
            foreach (GameObject target in modeOnObjects)
                WidgetSetters.ActiveTree(target, on);
            foreach (GameObject target in infoObjects)
                WidgetSetters.ActiveTree(target, !on);
        }

        public void RefreshInfo(int id)
        {
            SetInfo(0, CopyTable.IntByName(id, CopyTable.FigureAColumn, 0).ToString(CultureInfo.InvariantCulture));
            SetInfo(1, CopyTable.IntByName(id, CopyTable.FigureBColumn, 0).ToString(CultureInfo.InvariantCulture));
            SocketStruct102 player = Hub.Player;
            SetInfo(2, (player != null ? ContractFields.SelfStatValue(player) : 0).ToString(CultureInfo.InvariantCulture));
            GameObject fourth = infoObjects.Length > 3 ? infoObjects[3] : null;
            UITextureWidget icon = fourth != null ? fourth.SearchComponentInChildren<UITextureWidget>() : null;
            if (icon == null)
                return;
            icon.SetMaterial(CopyIcons.MaterialFor(player != null ? CopyPlayerFields.IconName(player) : null));
            icon.SetDepth(IconDepth);
        }

        void SetInfo(int position, string text)
        {
            GameObject target = position < infoObjects.Length ? infoObjects[position] : null;
            WidgetSetters.Text(target != null ? target.SearchComponentInChildren<UITextWidget>() : null, text);
        }

        public void RefreshDrops()
        {
            GameCopy_kx copy = Catalog.GetCopy(copyId);
            if (copy == null)
                return;
            dropCount = 0;
            for (int i = 0; i < CopyTable.ValueCount; i++)
            {
                int id = copy.GetDropId(i);
                if (id == -1)
                    break;
                if (ShowDrop(i, id))
                    dropCount++;
            }
            if (mode == 2)
                AddExtraDrops();
        }

        // The drop shown at the position; false for an item without a row.
        bool ShowDrop(int position, int itemId)
        {
            ExlTable items = ItemTables.Items;
            if (items == null || !items.HasRow(itemId))
                return false;
            UITextureWidget icon = position < dropIcons.Length ? dropIcons[position] : null;
            if (icon != null)
            {
                string iconName = items.GetCell(itemId, ExlColumnIndex007.icon) as string ?? "";
                icon.SetMaterial(Singleton<TextureMaterialCache>.instance.GetMaterial(iconName, null, false));
                icon.SetDepth(DropDepth);
            }
            dropSlots = ComponentsInChildren<ItemSlot>(true);
            if (dropSlots.Length > 0 && position < dropSlots.Length)
                dropSlots[position].SetDataById(itemId);
            return true;
        }

        public void AddExtraDrops()
        {
            GameCopyCatalog catalog = Catalog;
            if (catalog.extraDropFlag != 1 || dropCount >= CopyTable.ValueCount || catalog.extraDrops == null)
                return;
            foreach (int id in catalog.extraDrops)
            {
                if (dropCount >= CopyTable.ValueCount)
                    break;
                if (ShowDrop(dropCount, id))
                    dropCount++;
            }
        }

        public void SetTabSprites(int selected)
        {
            GameObject[] tabs = { tab1, tab2, tab3 };
            for (int i = 0; i < tabs.Length; i++)
            {
                Collider collider = ColliderOf(tabs[i]);
                if (collider != null && collider.enabled)
                    SetSprite(FindChild(tabs[i], TabChildName), i + 1 == selected ? TabSelectedSprite : TabNormalSprite);
            }
        }

        public void RefreshSweepButton()
        {
            if (sweepOnly)
            {
                if (!Hub.PassesSweepLock())
                    SetSweepButton(SweepNormalSprite, false);
            }
            else if (Catalog.IsCleared(copyId))
                SetSweepButton(SweepActiveSprite, true);
            else
                SetSweepButton(SweepNormalSprite, false);
        }

        void SetSweepButton(string sprite, bool enabled)
        {
            SetSprite(sweepButton, sprite);
            Collider collider = ColliderOf(sweepButton);
            if (collider != null)
                collider.enabled = enabled;
        }

        public void Enter()
        {
            int required = CopyTable.IntByName(copyId, CopyTable.LevelColumn, 0);
            if (GameEventHub.GetPlayerLevel() < required)
            {
                GameEventHub.RaiseTextMessage(LevelText, new object[] { required });
                return;
            }
            GameEventHub hub = Hub;
            GameEventHub.selectedCopyId = copyId;
            int kind = CopyTable.KindOf(copyId);
            if (kind >= 1 && kind <= 4)
                hub.copySelection.kind = kind;
            GameEventHub.copyEntryPending = true;
            if (hub.CanEnterDirectly())
                hub.EnterScene(SceneChoice.BattleSceneName, BattleScene);
            else
            {
                MsgSender.Send10601(copyId);
                WaitMask.Show(EnterWaitSeconds, true);
            }
        }

        public void OpenSweep()
        {
            if (sweepOnly)
            {
                ConfirmSweep();
                return;
            }
            Transform parent = TransformGetter().parent;
            if (sweepPrefab == null || parent == null)
                return;
            GameObject made = UIKitTools.AddChild(parent.GameObjectGetter(), sweepPrefab);
            Transform placed = made.transform;
            Vector3 local = placed.LocalPositionGetter();
            placed.LocalPositionSetter(new Vector3(local.x, local.y, local.z - SweepForward));
            var panel = made.GetComponent<CopySweepPanel>();
            if (panel != null)
            {
                panel.copyId = copyId;
                panel.Open();
                panel.ShowCopy();
            }
            Object.DestroyNoDelay(GameObjectGetter());
        }

        public void ConfirmSweep()
        {
            string text = CopyTexts.Format(PaidSweepText, PaidSweepPrice);
            new Toast().ShowWithOptions(text, GameObjectGetter(), OnSweepConfirmed, null, Toast.NoDepth);
        }

        public void OnSweepConfirmed()
        {
            MsgSender.Send10610(copyId);
            RefreshSweepCount();
            if (!Hub.PassesSweepLock())
                SetSweepButton(SweepNormalSprite, false);
        }

        public void RefreshSweepCount()
        {
            int selected = GameEventHub.selectedCopyId;
            int count = Hub.SweepCountOf(selected);
            int limit = GetSweepLimit(selected);
            if (titleLabel == null)
                return;
            titleLabel.GameObjectGetter().SetActiveRecursively(true);
            titleLabel.SetText((ExlTableSet.GetText(SweepCountText) ?? "") + CountOpen + count.ToString(CultureInfo.InvariantCulture)
                + CountSeparator + limit.ToString(CultureInfo.InvariantCulture) + CountClose);
            titleLabel.SetColor(limit - count < limit ? Color.Green : Color.Gray);
        }

        public void OnSweepStarted() { Hub.sweepRecords.count += 1; }

        // The copy's daily sweep limit; 0 without a row or a number.
        public static int GetSweepLimit(int id)
        {
            int limit;
            return int.TryParse(CopyTable.TextByName(id, CopyTable.SweepLimitColumn).Trim(), NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out limit) ? limit : 0;
        }

        static Collider ColliderOf(GameObject target) { return target != null ? target.GetComponent<Collider>() : null; }

        static void SetSprite(GameObject target, string sprite)
        {
            UIImageWidget image = target != null ? target.GetComponent<UIImageWidget>() : null;
            WidgetSetters.Sprite(image, sprite);
        }
    }
}
