// The gem socket page: the worked equipment (the workbench record's item in the item map) with its
// sockets and the gems set in them. A gem handed over goes into the first free open socket (request
// 10803); the server's answers (a gem set, taken out, a socket opened) redraw the sockets, a gem set
// with an effect. Only worn equipment and equipment sets have sockets. A set gem's tip offers to take
// it out again.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Items;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class GemSocketPanel : MonoBehaviour
    {
        public const int NoFreeSocketTextId = 8004;
        public const int NoItemTextId = 8018;
        public const int TitleTextId = 9402;
        public const int HintTextId = 9029;
        public const string InlayEffectPrefab = "ui/workbench/inlay effect";
        public const float EffectFront = -5f;
        public const string LeaveSceneName = "Town";
        public const int LeaveSceneMode = 10;
        public const string LeaveTargetName = "gem shop";

        public ItemSlotBase equipmentSlot;
        public GemSocketSlot[] socketSlots;
        public UIWidget equipmentPicture;
        public UITextWidget titleLabel;
        public GameObject socketGrid;
        public GemDetailEntry[] gemEntries;
        public UITextWidget hintLabel;
        public int pictureDepth;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static ItemWorkbench Workbench { get { return ItemWorkbench.Current; } }

        void OnEnable() { SetUp(); }
        void OnDisable() { TearDown(); }

        public void SetUp()
        {
            Refresh();
            WidgetSetters.TextOrKeep(titleLabel, GameEventHub.GetTextOrEmpty(TitleTextId));
            WidgetSetters.TextOrKeep(hintLabel, GameEventHub.GetTextOrEmpty(HintTextId));
            GameEventHub hub = Hub;
            hub.Signal057 += OnItemChosen;
            hub.Signal059 += OnSocketOpened;
            hub.Signal060 += OnGemInlaid;
            hub.Signal061 += OnGemRemoved;
            Workbench.mode = ItemWorkbench.GemPageMode;
        }

        public void TearDown()
        {
            Workbench.mode = ItemWorkbench.ClosedMode;
            GameEventHub hub = Hub;
            hub.Signal057 -= OnItemChosen;
            hub.Signal059 -= OnSocketOpened;
            hub.Signal060 -= OnGemInlaid;
            hub.Signal061 -= OnGemRemoved;
        }

        public void InlayGem(ClientItem gem)
        {
            ClientItem equipment = Workbench.FindWorkedItem();
            if (equipment == null)
                GameEventHub.RaiseTextMessage(NoItemTextId, null);
            else if (gem != null)
            {
                int socket = ItemWorkbench.FindFreeSocket(equipment);
                if (socket == ItemWorkbench.NoSocket)
                    GameEventHub.RaiseTextMessage(NoFreeSocketTextId, null);
                else
                    MsgSender.Send10803(Workbench.workedItemId, gem.uniqueId, socket);
            }
            Refresh();
        }

        public void Refresh()
        {
            HideGemEntries();
            ClientItem item = Workbench.FindWorkedItem();
            if (item != null)
                WorkbenchIcons.Show(equipmentPicture, item, pictureDepth);
            ShowItem(item);
        }

        public void ShowItem(ClientItem item)
        {
            if (equipmentSlot != null)
                equipmentSlot.SetData(null);
            if (socketSlots != null)
                foreach (GemSocketSlot slot in socketSlots)
                    if (slot != null)
                        slot.SetData(null);
            if (!ItemWorkbench.CanHoldSockets(item))
                return;
            ClientItem shown = item.Clone();
            if (shown.enhance != null)
                shown.enhance.stateFlag = 0;
            if (equipmentSlot != null)
                equipmentSlot.SetData(shown);
            FillSockets(item);
        }

        // The sockets as the item's socket array has them; a closed socket shows no gem in its slot,
        // while every socketed gem gets its detail entry.
        public void FillSockets(ClientItem item)
        {
            SLOT_STR_INFO_OBJ[] sockets = item.enhance != null ? item.enhance.sockets : new SLOT_STR_INFO_OBJ[0];
            for (int i = 0; i < sockets.Length; i++)
            {
                SLOT_STR_INFO_OBJ socket = sockets[i];
                GemSocketSlot slot = socketSlots != null && socket.socketKind >= 0 && socket.socketKind < socketSlots.Length ? socketSlots[socket.socketKind] : null;
                if (slot != null)
                {
                    slot.ShowLocked();
                    if (socket.isOpen)
                    {
                        slot.ShowOpen();
                        if (socket.gemId >= 1)
                            slot.SetData(SocketedGem(item, socket));
                    }
                }
                if (socket.gemId > 0 && gemEntries != null && i < gemEntries.Length && gemEntries[i] != null)
                {
                    gemEntries[i].GameObjectGetter().SetActiveRecursively(true);
                    gemEntries[i].Show(Gem(socket.gemId));
                }
            }
            var layout = socketGrid != null ? socketGrid.GetComponent<UIGridLayout>() : null;
            if (layout != null)
                layout.Reposition();
        }

        // The gem shown in a socket: its tip's remove action (the gem tip of a set gem) takes it out
        // of this equipment's socket, so it carries the equipment's unique id and the socket number.
        static ClientItem SocketedGem(ClientItem equipment, SLOT_STR_INFO_OBJ socket)
        {
            ClientItem gem = Gem(socket.gemId);
            gem.valueA = 1;
            gem.uniqueId = equipment.uniqueId;
            if (gem.gemState != null)
            {
                gem.gemState.flag = true;
                gem.gemState.value = socket.socketKind;
            }
            return gem;
        }

        static ClientItem Gem(int configId)
        {
            var gem = new ClientItem();
            gem.Init(configId, 0, 0, "", true);
            return gem;
        }

        void HideGemEntries()
        {
            if (gemEntries != null)
                foreach (GemDetailEntry entry in gemEntries)
                    if (entry != null)
                        entry.GameObjectGetter().SetActiveRecursively(false);
        }

        public void OnItemChosen(object chosen)
        {
            var item = chosen as ClientItem;
            if (item != null)
                ShowItem(ItemWorkbench.FindItem(item.uniqueId));
        }

        public void OnSocketOpened(long equipmentId, int socketNumber)
        {
            ClientItem item = Workbench.FindWorkedItem();
            if (item == null || item.uniqueId != equipmentId || socketSlots == null || socketNumber < 0 || socketNumber >= socketSlots.Length)
                return;
            if (socketSlots[socketNumber] != null)
                socketSlots[socketNumber].ShowOpen();
        }

        public void OnGemRemoved(long equipmentId, int socketNumber) { RefillSockets(equipmentId); }

        public void OnGemInlaid(long equipmentId, long gemId, int socketNumber)
        {
            RefillSockets(equipmentId);
            PlaySuccessEffect();
        }

        void RefillSockets(long equipmentId)
        {
            HideGemEntries();
            ClientItem item = ItemWorkbench.FindItem(equipmentId);
            if (item != null && equipmentId == Workbench.workedItemId)
                FillSockets(item);
        }

        public void PlaySuccessEffect()
        {
            if (equipmentSlot != null)
                WorkbenchClones.SpawnBeside(InlayEffectPrefab, equipmentSlot.TransformGetter(), new Vector3(0f, 0f, EffectFront));
        }

        public void LeaveToScene()
        {
            Hub.EnterScene(LeaveSceneName, LeaveSceneMode);
            Hub.discountSale.pendingTargetName = LeaveTargetName;
        }
    }
}
