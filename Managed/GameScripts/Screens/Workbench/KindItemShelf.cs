// A row of item slots with every item of one kind in one container (by default the gems, kind 507 of
// container 2), and the shared item tip beside any item slot pressed while the shelf is up. The row
// is filled when the shelf comes up and again when a gem was set, taken out or composed, or a refine
// slot changed; slots past the items held are emptied.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Items;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class KindItemShelf : MonoBehaviour
    {
        public const int ShelfContainer = 2;
        public const int ShelfKind = 507;
        public const string DefaultTipMessage = "OnShelfTipShown";

        public GameObject slotRoot;
        public ItemSlot[] itemSlots;
        public GameObject tipObject;
        public string tipMessage = DefaultTipMessage;
        public int container = ShelfContainer;
        public int kind = ShelfKind;

        void Awake() { CollectSlots(); }
        void OnEnable()
        {
            GameEventHub hub = Singleton<GameEventHub>.instance;
            hub.Signal146 += OnItemPressed;
            hub.Signal060 += OnGemInlaid;
            hub.Signal061 += OnGemRemoved;
            hub.Signal058 += Fill;
            hub.RefineSlotsChanged += Fill;
            Fill();
        }

        void OnDisable()
        {
            GameEventHub hub = Singleton<GameEventHub>.instance;
            hub.Signal146 -= OnItemPressed;
            hub.Signal060 -= OnGemInlaid;
            hub.Signal061 -= OnGemRemoved;
            hub.Signal058 -= Fill;
            hub.RefineSlotsChanged -= Fill;
        }

        public void OnGemInlaid(long equipmentId, long gemId, int socketNumber) { Fill(); }
        public void OnGemRemoved(long equipmentId, int socketNumber) { Fill(); }

        public void CollectSlots()
        {
            if (slotRoot != null)
                itemSlots = slotRoot.ComponentsInChildren<ItemSlot>(true);
        }

        public void Fill()
        {
            if (itemSlots == null)
                return;
            var items = Singleton<GameEventHub>.instance.inventory.FindItemsByType(container, kind);
            for (int i = 0; i < itemSlots.Length; i++)
                itemSlots[i].Show(i < items.Count ? items[i] : null);
        }

        public void OnItemPressed(GameObject slotObject, ClientItemSeed item, Vector3 position, float halfWidth)
        {
            if (tipObject == null)
                return;
            tipObject.SetActiveRecursively(true);
            tipObject = UIKitTools.AttachChild(slotObject, tipObject);
            var tip = tipObject.GetComponent<ItemTipPanel>();
            if (tip != null)
            {
                tip.Init();
                tip.Show(item, position.x, position.y, position.z, halfWidth);
            }
            GameObjectGetter().SendMessage(tipMessage, null, UIMessages.DontRequireReceiver);
            var anchor = tipObject.GetComponent<TipAnchor>();
            if (anchor != null)
                anchor.SetOwner(TransformGetter());
        }
    }
}
