// Puts an item's look on the character model: equip kind 0 on part A, kinds 1 and 8 (the costume)
// on part B; emptying position 0 or 1 puts the kind's default set back on that part.
using GameScripts.GameData.Items;
using GameScripts.Sprites;
using TarnuEngine;

namespace GameScripts.Screens
{
    public static class ModelLooks
    {
        public const int PartAKind = 0, PartBKind = 1, CostumeKind = 8;

        // The model given, else the one on the scene object of that name; shown when found.
        public static SpriteTextureSwap FindAndShow(SpriteTextureSwap model, string objectName)
        {
            if (model == null)
            {
                GameObject found = GameObject.Find(objectName);
                if (found != null)
                    model = found.GetComponent<SpriteTextureSwap>();
            }
            if (model != null && model.GameObjectGetter() != null)
                model.GameObjectGetter().SetActiveRecursively(true);
            return model;
        }

        // Other kinds, and an item without its table row, change nothing.
        public static void Wear(SpriteTextureSwap model, ClientItemSeed item)
        {
            if (model == null || item == null || !item.IsBound)
                return;
            int kind = item.GetKind();
            if (kind == PartAKind)
                model.SetPartA(item.GetModelName());
            else if (kind == PartBKind || kind == CostumeKind)
                model.SetPartB(item.GetModelName());
        }

        public static void TakeOff(SpriteTextureSwap model, int position)
        {
            if (model == null)
                return;
            if (position == PartAKind)
                model.SetPartA("");
            else if (position == PartBKind)
                model.SetPartB("");
        }
    }
}
