// The item upgrade panel: the picked item's recipe (the data layer's ItemUpgradeModel) with the
// result item, a row for the item itself and one per material with owned and needed counts. A bag
// change to any item involved redraws it. The upgrade consumes the materials, so it is confirmed
// with the materials listed before request 10208 goes out.
using System.Collections.Generic;
using System.Globalization;
using System.Text;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Items;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class ItemUpgradePanel : MonoBehaviour
    {
        public const string PrefabPath = "ui/workbench/item upgrade";
        public const int TitleTextId = 9206;
        public const int BagFullTextId = 2105;
        public const int MissingMaterialTextId = 1104;
        public const int ConfirmTextId = 10700;
        public const string RowNamePrefix = "material ";
        public const string MaterialJoin = ", ";
        public const string MaterialFormat = "{0} x{1}";
        public const int MainRowMode = 40;
        public const int SetSubKind = 21;
        public const int FirstSetOrigin = 16;
        public const int LastSetOrigin = 22;

        public GameObject rowPrefab;
        public List<MaterialRow> rows;
        public ItemSlot resultSlot;
        public UITextWidget resultName;
        public UITextWidget resultInfo;
        public GameObject grid;
        public UITextWidget titleA;
        public UITextWidget titleB;
        public ItemUpgradeModel model;
        public long itemUid;
        public int origin;
        public int selectedId;

        public ItemUpgradePanel()
        {
            model = new ItemUpgradeModel();
            rows = new List<MaterialRow>();
        }

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable()
        {
            GameEventHub hub = Hub;
            hub.Signal179 += OnValueUpdated;
            hub.Signal176 += OnBagItemChanged;
            hub.Signal178 += OnBagItemMoved;
            hub.Signal174 += OnBagItemAdded;
            hub.Signal175 += OnBagItemRemoved;
            hub.ItemPicked += OnItemPicked;
            WidgetSetters.TextOrKeep(titleA, GameEventHub.GetTextOrEmpty(TitleTextId));
            WidgetSetters.TextOrKeep(titleB, GameEventHub.GetTextOrEmpty(TitleTextId));
        }

        void OnDisable()
        {
            GameEventHub hub = Hub;
            hub.Signal179 -= OnValueUpdated;
            hub.Signal176 -= OnBagItemChanged;
            hub.Signal178 -= OnBagItemMoved;
            hub.Signal174 -= OnBagItemAdded;
            hub.Signal175 -= OnBagItemRemoved;
            hub.ItemPicked -= OnItemPicked;
        }

        void OnValueUpdated(object item) { OnItemChanged(item); }
        void OnBagItemChanged(object item, int change) { OnItemChanged(item); }
        void OnBagItemMoved(object item, int previous) { OnItemChanged(item); }
        void OnBagItemAdded(object item) { OnItemChanged(item); }
        void OnBagItemRemoved(object item, int position) { OnItemChanged(item); }

        public void OnItemPicked(object picked)
        {
            var pick = picked as ItemPick;
            if (pick == null || pick.item == null)
                return;
            int previous = selectedId;
            selectedId = pick.item.GetId();
            origin = pick.origin;
            itemUid = pick.item.uniqueId;
            if (selectedId != previous)
                Select();
        }

        public void Select()
        {
            model.Select(selectedId, origin);
            FindOwnedStack(o => model.Select(selectedId, o));
            if (model.recipe == null)
                return;
            ShowResult();
            BuildRows();
        }

        // The owned stack not found at the origin: a set piece (sub-kind 21) is looked for in the
        // equipment sets 16 to 22, anything else at the other origin (8 and 0 swap).
        void FindOwnedStack(System.Action<int> selectAt)
        {
            if (model.mainItem == null || model.mainCount != 0)
                return;
            if (model.mainItem.GetSubKind() == SetSubKind)
            {
                for (int at = FirstSetOrigin; at <= LastSetOrigin && model.mainCount == 0; at++)
                    selectAt(at);
            }
            else
                selectAt(origin == 0 ? 8 : 0);
        }

        void ShowResult()
        {
            ClientItem result = model.resultItem;
            if (resultSlot != null)
                resultSlot.Show(result);
            WidgetSetters.TextOrKeep(resultName, result != null ? result.GetColoredName() : "");
            WidgetSetters.TextOrKeep(resultInfo, result != null ? result.GetDescription() : "");
        }

        void BuildRows()
        {
            ClearRows();
            if (model.mainItem != null)
                AddRow(0, model.mainItem, model.mainCount, 1, "", MainRowMode);
            int index = 1;
            for (int i = 0; i < ItemUpgradeModel.MaterialSlots; i++)
            {
                if (model.materials[i] != null)
                    AddRow(index++, model.materials[i], model.ownedCounts[i], model.NeedCount(i), model.labels[i], model.mode);
                else
                    rows.Add(null);
            }
            var layout = grid != null ? grid.GetComponent<UIGridLayout>() : null;
            if (layout != null)
                layout.Reposition();
        }

        void AddRow(int index, ClientItem item, int have, int need, string text, int mode)
        {
            GameObject made = rowPrefab != null ? UIKitTools.AddChild(grid, rowPrefab) : null;
            MaterialRow row = made != null ? made.GetComponent<MaterialRow>() : null;
            if (row == null)
            {
                Debug.LogErrorMessage("Item upgrade panel: the row prefab has no material row");
                rows.Add(null);
                return;
            }
            made.name = RowNamePrefix + index.ToString(CultureInfo.InvariantCulture);
            row.SetupWithTarget(grid, item, have, need, text, mode);
            rows.Add(row);
        }

        public void ClearRows()
        {
            if (grid != null)
                UIKitTools.DestroyChildrenImmediate(grid.transform);
            rows.Clear();
        }

        // After a bag change: the same recipe counted again, the rows updated in place.
        public void Refresh()
        {
            model.Reselect(origin);
            FindOwnedStack(o => model.Reselect(o));
            if (model.recipe == null)
                return;
            ShowResult();
            if (rows.Count > 0 && rows[0] != null && model.mainItem != null)
                rows[0].Setup(model.mainItem, model.mainCount, 1);
            for (int i = 0; i < ItemUpgradeModel.MaterialSlots; i++)
                if (model.materials[i] != null && i + 1 < rows.Count && rows[i + 1] != null)
                    rows[i + 1].SetupWithText(model.materials[i], model.ownedCounts[i], model.NeedCount(i), model.labels[i], model.mode);
        }

        public void OnItemChanged(object changed)
        {
            var item = changed as ClientItemInfo;
            if (model.recipe == null || item == null)
                return;
            int id = item.GetId();
            bool involved = (model.mainItem != null && model.mainItem.GetId() == id) || (model.resultItem != null && model.resultItem.GetId() == id);
            foreach (ClientItem material in model.materials)
                if (material != null && material.GetId() == id)
                    involved = true;
            if (involved)
                Refresh();
        }

        public void Confirm()
        {
            Inventory bags = Hub.inventory;
            if (bags == null || bags.GetFreeSlotCount(0) == 0)
                GameEventHub.RaiseTextMessage(BagFullTextId, new object[0]);
            else if (!model.CanUpgrade())
                GameEventHub.RaiseTextMessage(MissingMaterialTextId, new object[0]);
            else
            {
                string text = GameEventHub.FormatOrRaw(ExlTableSet.GetText(ConfirmTextId) ?? "", new object[] { MaterialList() });
                new Toast().ShowWithOptions(text, GameObjectGetter(), SendUpgrade, null, Toast.NoDepth);
            }
        }

        // The materials the upgrade consumes, as "name xcount" joined.
        public string MaterialList()
        {
            var list = new StringBuilder();
            for (int i = 0; i < ItemUpgradeModel.MaterialSlots; i++)
            {
                if (model.materials[i] == null)
                    continue;
                if (list.Length > 0)
                    list.Append(MaterialJoin);
                list.Append(string.Format(CultureInfo.InvariantCulture, MaterialFormat, model.materials[i].GetName(), model.NeedCount(i)));
            }
            return list.ToString();
        }

        public void SendUpgrade()
        {
            MsgSender.Send10208(itemUid, model.mainItem != null ? model.mainItem.uniqueId : 0, 0);
            ClearRows();
            model.Reset();
            selectedId = 0;
            Close();
        }

        public void Close() { GameObjectGetter().SetActiveRecursively(false); }
    }
}
