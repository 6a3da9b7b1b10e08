// The second panel of the storage window: the option rows, the reward cells of the storage model's
// reward list, the player's currencies and counter, the pending record's marker and confirmation,
// and the small animations of a changed reward list (a rising marker with the amount over a cell,
// or an icon flying from a cell to the bag target or, for type 101, to the counter label).
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Config;
using GameScripts.GameData;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Common;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Storage
{
    public class RewardRecordScreen : MonoBehaviour
    {
        public const string RisingTextRootName = "RewardTextRoot";
        public const string CounterArrivedMessage = "OnCounterIconArrived";
        public const string LevelThresholdKey = "rewardLevelThreshold";
        public const int ConfirmText = 5425, ConfirmCost = 100, ConfirmDepth = -100;
        public const int MarkerText = 5206;
        public const float MarkerRise = 34f;
        public const float MarkerScale = 20f;
        public const float CounterIconZ = -100f;
        public const float CounterIconSpeed = 450f;
        public const int MarkerMode = 1, FlyMode = 2;

        public RewardDetailPanel[] optionCells;
        public RewardItemInfo[] itemCells;
        public GameObject flyingIconPrefab;
        public GameObject markerPrefab;
        public Component itemTarget;
        public Component iconParent;
        public RewardPanelCloser closer;
        public NumberLabel secondCurrencyLabel;
        public CountLabel firstCurrencyLabel;
        public UITextWidget counterLabel;
        public GameObject levelButton;
        public readonly List<GameObject> createdObjects = new List<GameObject>();
        public GameObject activeMarker;
        // Shown while no reward waits in the cells, so that an emptied chest says so.
        public GameObject emptyNotice;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        static bool BelowLevelGate { get { return !Hub.pendingRecord.owner.flag && StoragePlayer.Level < ClientConfig.GetInt(LevelThresholdKey); } }

        // Enabled before it starts, the screen shows the reward list again once its cells are set
        // up: the set-up hides every cell.
        void Start()
        {
            Setup();
            Rebuild(null, 0);
        }

        public void Setup()
        {
            StorageModel storage = Hub.storageModel;
            if (optionCells != null && storage != null)
                for (int i = 0; i < optionCells.Length; i++)
                {
                    RewardOption option = storage.GetOptionRow(i);
                    if (option != null && optionCells[i] != null)
                        optionCells[i].Show(option, i);
                }
            if (itemCells != null)
                foreach (RewardItemInfo cell in itemCells)
                {
                    cell.HideLabel();
                    cell.Show(false);
                }
        }

        void OnEnable()
        {
            GameEventHub hub = Hub;
            hub.Signal077 += ShowRisingText;
            hub.Signal127 += OnRecordChanged;
            hub.Signal128 += OnStateChanged;
            Rebuild(null, 0);
            if (BelowLevelGate && levelButton != null)
            {
                var button = levelButton.GetComponent<UIStateButton>();
                WidgetSetters.Enabled(button, false);
            }
            ShowCounter();
            RefreshActiveMarker();
        }

        void OnDisable()
        {
            GameEventHub hub = Hub;
            hub.Signal077 -= ShowRisingText;
            hub.Signal127 -= OnRecordChanged;
            hub.Signal128 -= OnStateChanged;
        }

        // The rebuilt progress book, with no list or the reward indexes of its effects; the same
        // event carries the bag's item actions (an item in place of the list), which change no reward.
        public void OnRecordChanged(object list, int mode)
        {
            var indexes = list as List<int>;
            if (list == null || indexes != null)
                Rebuild(indexes, mode);
        }

        public void Rebuild(List<int> list, int mode)
        {
            StorageModel storage = Hub.storageModel;
            if (storage == null || !StoragePlayer.Exists)
                return;
            ShowCurrencies();
            SpawnEffects(list, mode);
            bool empty = true;
            if (itemCells != null)
                for (int i = 0; i < itemCells.Length; i++)
                {
                    ClientItemInfo item = storage.GetRewardItem(i);
                    ShowItemCell(itemCells[i], i, item);
                    empty &= item == null;
                }
            WidgetSetters.ActiveTree(emptyNotice, empty);
            if (optionCells != null)
                for (int j = 0; j < optionCells.Length; j++)
                {
                    RewardOption option = storage.GetOptionRow(j);
                    if (option != null && optionCells[j] != null)
                        optionCells[j].SetState(option.state);
                }
        }

        static void ShowItemCell(RewardItemInfo cell, int i, ClientItemInfo item)
        {
            cell.Show(false);
            if (item == null)
                return;
            cell.SetIndex(i);
            cell.kind = ItemIconRecord.Kind(item);
            cell.Show(true);
            cell.SetRecord(item);
            if (ItemIconRecord.HasRecord(item) && cell.GetFrameAnimation() != null)
                cell.GetFrameAnimation().Play(ItemIconRecord.Prefix(item), 0, ItemIconRecord.FrameRate(item));
        }

        public void SpawnEffects(List<int> list, int mode)
        {
            if (list == null)
                return;
            foreach (int index in list)
            {
                if (mode == FlyMode)
                    FlyItem(index);
                else if (mode == MarkerMode)
                    SpawnMarker(index);
            }
        }

        // The cell of an index; none (logged) outside the cells.
        RewardItemInfo CellAt(int index, string purpose)
        {
            if (itemCells != null && index >= 0 && index < itemCells.Length && itemCells[index] != null)
                return itemCells[index];
            Debug.LogWarningMessage("No reward cell " + index.ToString(CultureInfo.InvariantCulture) + " for " + purpose);
            return null;
        }

        public void SpawnMarker(int index)
        {
            RewardItemInfo cell = CellAt(index, "a marker");
            if (cell == null || markerPrefab == null)
                return;
            Vector3 p = cell.TransformGetter().LocalPositionGetter();
            var marker = TarnuEngine.Object.CloneAt(markerPrefab, p, Quaternion.IdentityGetter()) as GameObject;
            if (marker == null)
                return;
            marker.transform.parent = cell.TransformGetter().parent;
            marker.transform.LocalPositionSetter(p);
            marker.transform.LocalScaleSetter(new Vector3(MarkerScale, MarkerScale, MarkerScale));
            var fly = marker.GetComponent<FlyAndFadeMarker>();
            if (fly != null)
                fly.FlyTo(p, p + new Vector3(0f, MarkerRise, 0f));
            var label = marker.GetComponent<UITextWidget>() ?? marker.SearchComponentInChildren<UITextWidget>();
            if (cell.GetRecord() != null && ExlTableSet.LookupText(MarkerText) != null && label != null)
                label.SetText(GameDataText.Format(MarkerText, cell.GetRecord().valueA));
            createdObjects.Add(marker);
        }

        public void FlyItem(int index)
        {
            RewardItemInfo cell = CellAt(index, "a flying icon");
            ClientItemInfo rec = cell != null ? cell.GetRecord() : null;
            if (rec == null || flyingIconPrefab == null || iconParent == null)
            {
                if (cell != null && rec == null)
                    Debug.LogWarningMessage("The reward cell " + index.ToString(CultureInfo.InvariantCulture) + " holds no record to fly");
                return;
            }
            Vector3 w = cell.TransformGetter().PositionGetter();
            var icon = TarnuEngine.Object.CloneAt(flyingIconPrefab, w, Quaternion.IdentityGetter()) as GameObject;
            if (icon == null)
                return;
            icon.transform.parent = iconParent.TransformGetter();
            icon.transform.PositionSetter(w);
            icon.transform.LocalScaleSetter(new Vector3(1f, 1f, 1f));
            var effect = icon.GetComponent<SelfDestroyingEffect>();
            if (effect == null)
                return;
            Vector3 start = icon.transform.LocalPositionGetter();
            if (ItemIconRecord.Type(rec) == ItemIconRecord.CounterType)
            {
                if (effect.subIcon != null)
                    effect.subIcon.SetSpriteName(ItemIconRecord.OwnSprite(rec));
                start.z = CounterIconZ;
                Vector3 target = PlusParent(counterLabel);
                target.z = CounterIconZ;
                effect.speed = CounterIconSpeed;
                effect.Fly(start, target);
                effect.SetNotify(GameObjectGetter(), CounterArrivedMessage);
                return;
            }
            if (effect.subIcon != null)
            {
                if (ItemIconRecord.Kind(rec) == ItemIconRecord.PlainKind)
                    effect.subIcon.GameObjectGetter().active = false;
                else
                    effect.subIcon.SetSpriteName(ItemIconRecord.SubIcon(rec));
            }
            var animation = icon.GetComponent<UISpriteFrameAnimation>() ?? icon.SearchComponentInChildren<UISpriteFrameAnimation>();
            UISpriteFrameAnimation shown = cell.GetFrameAnimation();
            if (animation != null && shown != null)
                animation.Play(shown.GetPrefix(), shown.GetColourIndex(), shown.GetFramesPerSecond());
            effect.Fly(start, PlusParent(itemTarget));
            createdObjects.Add(icon);
        }

        // The component's local position plus its parent's.
        static Vector3 PlusParent(Component part)
        {
            if (part == null)
                return new Vector3(0f, 0f, 0f);
            Transform placed = part.TransformGetter();
            Vector3 p = placed.LocalPositionGetter();
            return placed.parent != null ? p + placed.parent.LocalPositionGetter() : p;
        }

        public void DestroyIcons()
        {
            foreach (GameObject made in createdObjects)
                if (made != null)
                    TarnuEngine.Object.DestroyObjectNoDelay(made);
            createdObjects.Clear();
        }

        public void ShowCurrencies()
        {
            if (firstCurrencyLabel != null)
                firstCurrencyLabel.SetValue(StoragePlayer.FirstCurrency);
            if (secondCurrencyLabel != null)
                secondCurrencyLabel.SetValue(StoragePlayer.SecondCurrency);
        }

        public void ShowCounter()
        {
            if (counterLabel != null)
                counterLabel.SetText(StoragePlayer.Counter.ToString(CultureInfo.InvariantCulture));
        }

        // A counter icon's arrival shows the new counter.
        void OnCounterIconArrived() { ShowCounter(); }

        public void OnStateChanged()
        {
            Hub.pendingRecord.usedCount += 1;
            RefreshActiveMarker();
        }

        public void RefreshActiveMarker()
        {
            if (activeMarker == null)
                return;
            bool active = Hub.pendingRecord.IsActive();
            if (active != activeMarker.activeSelf)
                activeMarker.active = active;
        }

        public void ShowRisingText(int kind, string text)
        {
            GameObject target = GameObject.Find(RisingTextRootName);
            if (target == null || Hub.rewardNoticeShown)
                return;
            Hub.rewardNoticeShown = true;
            EquipmentScreen.SpawnRisingText(target, kind, text);
        }

        public void AskConfirm() { ShowConfirmNotice(GameObjectGetter(), GameObjectGetter()); }

        // The confirmation of the pending record's use, costing 100.
        public static void ShowConfirmNotice(GameObject parent, GameObject target)
        {
            string text = GameDataText.Format(ConfirmText, ConfirmCost);
            new Toast().ShowForTargetAt(text, parent, target, ConfirmDepth);
        }

        public void OnConfirmed() { MsgSender.Send62(); }

        void OnNoticeSecondButton() { OnConfirmed(); }

        public void ClaimAll() { MsgSender.Send10304(-1); }

        public void RequestClaim() { MsgSender.Send74(); }

        public void OnLevelButton()
        {
            if (!BelowLevelGate)
                MsgSender.Send71();
        }

        public void OnNothing() {}
    }
}
