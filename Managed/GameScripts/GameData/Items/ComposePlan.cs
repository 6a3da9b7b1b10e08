// The working state of the compose window: the recipe shown, the item being composed, and for each
// of the six material slots its name, how many the main bag holds and the material's record.
using GameScripts.GameState;
using GameScripts.Tables;
using C = GameScripts.Tables.ExlColumnIndex107;

namespace GameScripts.GameData.Items
{
    public class ComposePlan
    {
        public const int InitialValueC = 40;

        public ExlRow_kx recipe;
        public ClientItem mainItem;
        public string[] materialNames;
        public int[] owned;
        public ClientItemSeed[] materials;
        public ClientItemSeed result;
        public ClientItemInfo resultPreview;
        public int valueC;

        static int SlotCount { get { return ExlConstantsB.value; } }

        public ComposePlan()
        {
            materialNames = new string[SlotCount];
            owned = new int[SlotCount];
            materials = new ClientItemSeed[SlotCount];
            valueC = InitialValueC;
        }

        public bool HasRecipe() { return recipe != null; }

        // Without a recipe there is nothing to refuse; a main item needs a stack, each used slot its count.
        public bool CanCompose()
        {
            if (recipe == null)
                return true;
            if (mainItem != null && mainItem.valueA < 1)
                return false;
            for (int i = 0; i < SlotCount; i++)
                if (MaterialId(i) > 0 && owned[i] < RequiredCount(i))
                    return false;
            return true;
        }

        int MaterialId(int i) { return (int)recipe.GetCell(C.rewardIds[i]); }

        public int RequiredCount(int i) { return (int)recipe.GetCell(C.rewardCounts[i]); }

        public bool LoadMaterials(ExlRow_kx shown)
        {
            recipe = shown;
            Inventory inventory = Singleton<GameEventHub>.instance.inventory;
            for (int i = 0; i < SlotCount; i++)
            {
                int material = MaterialId(i);
                if (material <= 0)
                    continue;
                materialNames[i] = (string)recipe.GetCell(C.materialNames[i]);
                owned[i] = inventory.CountItemsById(material);
                if (materials[i] == null)
                    materials[i] = new ClientItemSeed();
                if (!materials[i].Load(material))
                    return false;
            }
            result = new ClientItemSeed();
            return result.Load(ResultId());
        }

        int ResultId() { return (int)recipe.GetCell(C.result); }

        // Previews of the result item: the main item's count, expiry and extra text when there is one.
        public ClientItemInfo BuildResultPreview()
        {
            var preview = new ClientItemInfo();
            if (mainItem != null)
                preview.Init(ResultId(), mainItem.valueA, mainItem.expiryTime, mainItem.extraText, true);
            else
                preview.Init(ResultId(), (int)recipe.GetCell(C.resultCount), 0, "", true);
            resultPreview = preview;
            return preview;
        }
    }
}
