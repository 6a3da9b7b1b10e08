// The compose page: three materials of one kind (copies of bag items, kept in the workbench record
// while the page is closed) preview the item the compose table names for the kind; the compose
// button sends the first material's unique id (request 10801), the second sends a compose of all.
// Placing a stack of three or more fills all three slots; a single piece fills the first, and another
// stack of the same kind fills the other two; anything else starts over.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Items;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.Screens.Workbench
{
    public class ComposePanel : MonoBehaviour
    {
        public const int MissingMaterialTextId = 1104;
        public const int NoRecipeTextId = 8021;
        public const int MixedKindsTextId = 8022;
        public const string SuccessEffectPrefab = "ui/workbench/compose effect";
        public const string MaterialColumn = "material";
        public const string ResultColumn = "result";

        public ItemSlot[] materialSlots = new ItemSlot[3];
        public ItemSlot resultSlot;

        static ItemWorkbench Workbench { get { return ItemWorkbench.Current; } }

        void OnEnable() { SetUp(); }
        void OnDisable() { TearDown(); }

        public void SetUp()
        {
            Singleton<GameEventHub>.instance.Signal058 += OnComposeDone;
            ItemWorkbench workbench = Workbench;
            ShowSlots(workbench.firstMaterial, workbench.secondMaterial, workbench.thirdMaterial);
            Show(resultSlot, workbench.composeResult);
        }

        public void TearDown() { Singleton<GameEventHub>.instance.Signal058 -= OnComposeDone; }

        public void AddMaterial(ClientItem item)
        {
            PlaceMaterial(item);
            ClientItem result = FindResult(item);
            Workbench.composeResult = result;
            if (resultSlot != null)
                resultSlot.SetData(result);
        }

        public void PlaceMaterial(ClientItem item)
        {
            ItemWorkbench workbench = Workbench;
            ClientItem copy = item.Clone();
            copy.valueA = 1;
            ClientItem first = workbench.firstMaterial;
            bool startOver = first == null || workbench.secondMaterial != null || workbench.thirdMaterial != null
                || item.uniqueId == first.uniqueId || item.GetId() != first.GetId();
            if (!startOver)
            {
                workbench.secondMaterial = workbench.thirdMaterial = copy;
                Set(1, copy);
                Set(2, copy);
                return;
            }
            ShowSlots(null, null, null);
            workbench.firstMaterial = workbench.secondMaterial = workbench.thirdMaterial = null;
            int stack = item.valueA;
            if (stack >= 1)
            {
                workbench.firstMaterial = copy;
                Set(0, copy);
            }
            if (stack >= 2)
            {
                workbench.secondMaterial = copy;
                Set(1, copy);
            }
            if (stack >= 3)
            {
                workbench.thirdMaterial = copy;
                Set(2, copy);
            }
        }

        // The first row of the compose table for the item's kind, as a new item; null without one.
        public static ClientItem FindResult(ClientItem item)
        {
            int resultId;
            if (!TryFindRecipe(item.GetId(), out resultId))
                return null;
            var result = new ClientItem();
            result.Init(resultId, 0, 0, "", true);
            return result;
        }

        public static bool HasNoRecipe(int configId)
        {
            int resultId;
            return !TryFindRecipe(configId, out resultId);
        }

        static bool TryFindRecipe(int materialId, out int resultId)
        {
            resultId = 0;
            ExlTable table = ItemTables.KindCompose;
            int material, result;
            if (table == null || !table.TryGetColumnIndex(MaterialColumn, out material) || !table.TryGetColumnIndex(ResultColumn, out result))
                return false;
            for (int i = 0; i < table.RowCount; i++)
            {
                object cell = table.GetCellAt(i, material);
                if (cell is int && (int)cell == materialId && table.GetCellAt(i, result) is int)
                {
                    resultId = (int)table.GetCellAt(i, result);
                    return true;
                }
            }
            return false;
        }

        public void Compose()
        {
            ItemWorkbench workbench = Workbench;
            ClientItem first = workbench.firstMaterial, second = workbench.secondMaterial, third = workbench.thirdMaterial;
            if (first == null || second == null || third == null)
                GameEventHub.RaiseTextMessage(MissingMaterialTextId, null);
            else if (first.GetId() != second.GetId() || second.GetId() != third.GetId())
                GameEventHub.RaiseTextMessage(MixedKindsTextId, null);
            else if (HasNoRecipe(first.GetId()))
                GameEventHub.RaiseTextMessage(NoRecipeTextId, null);
            else
            {
                MsgSender.Send10801(first.uniqueId, 0);
                workbench.firstMaterial = workbench.secondMaterial = workbench.thirdMaterial = null;
                for (int i = 0; i < materialSlots.Length; i++)
                    Set(i, null);
            }
        }

        public void ComposeAll() { MsgSender.Send10801(0, 1); }

        // The result slot keeps the previewed item.
        public void OnComposeDone()
        {
            ItemWorkbench workbench = Workbench;
            workbench.firstMaterial = workbench.secondMaterial = workbench.thirdMaterial = null;
            ShowSlots(null, null, null);
            PlaySuccessEffect();
        }

        public void PlaySuccessEffect()
        {
            if (resultSlot == null)
                return;
            GameObject effect = WorkbenchClones.SpawnBeside(SuccessEffectPrefab, resultSlot.TransformGetter(), Vector3.Zero);
            if (effect != null)
                effect.transform.LocalScaleSetter(Vector3.One);
        }

        void ShowSlots(ClientItem first, ClientItem second, ClientItem third)
        {
            Show(Slot(0), first);
            Show(Slot(1), second);
            Show(Slot(2), third);
        }

        static void Show(ItemSlot slot, ClientItem item)
        {
            if (slot != null)
                slot.Show(item);
        }

        void Set(int index, ClientItem item)
        {
            ItemSlot slot = Slot(index);
            if (slot != null)
                slot.SetData(item);
        }

        ItemSlot Slot(int index) { return materialSlots != null && index < materialSlots.Length ? materialSlots[index] : null; }
    }
}
