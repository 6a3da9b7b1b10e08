// The collectors of goods and what they drop, of monsters, and of the current stage's content.
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.Battle
{
    public partial class SceneAssetCollector
    {
        public const int GoodsDrop = 1, MonsterDrop = 2, DropPairCount = 10;
        public const string GoodsModelCell = "modelid", GoodsEffectCell = "effectid";
        public const string GoodsSpriteCellA = "spritenamea", GoodsSpriteCellB = "spritenameb";
        public const string DropKindFormat = "dropkind{0}", DropIdFormat = "dropid{0}";
        // The cells of the monster and player attribute tables.
        public const string ModelIdCell = "appearancenumber", SkillListCell = "skillids", StepListCell = "actionstepids";
        public const string NameCellA = "textureseta1", NameCellB = "texturesetb1";

        // Goods already walked in this collection are not walked again, so drops in a circle end.
        public void AddGoodsAssets(int id)
        {
            ExlTable goods = tables.Goods;
            if (id < 1 || goods == null || !goods.HasRow(id) || !visitedGoods.Add(id))
                return;
            object model = Cell(goods, id, GoodsModelCell);
            if (model != null)
                AddModelAssetsForId(Number(model), true, null, null);
            object effect = Cell(goods, id, GoodsEffectCell);
            if (effect != null)
                AddEffectAssets(Number(effect));
            AddAssetPath(Text(Cell(goods, id, GoodsSpriteCellA)));
            AddAssetPath(Text(Cell(goods, id, GoodsSpriteCellB)));
            for (int n = 1; n <= DropPairCount; n++)
            {
                object kind = Cell(goods, id, Column(DropKindFormat, n));
                if (kind == null)
                    continue;
                object dropped = Cell(goods, id, Column(DropIdFormat, n));
                AddDropAssets(Number(kind), dropped != null ? Number(dropped) : 0);
            }
        }

        public void AddDropAssets(int kind, int id)
        {
            if (kind <= 0 || id <= 0)
                return;
            if (kind == GoodsDrop)
                AddGoodsAssets(id);
            else if (kind == MonsterDrop)
                AddMonsterAssets(id);
        }

        public void AddMonsterAssets(int id)
        {
            ExlTable monsters = tables.Monsters;
            if (id < 1 || monsters == null || !monsters.HasRow(id))
                return;
            object model = Cell(monsters, id, ModelIdCell);
            if (model != null)
                AddModelAssetsForId(Number(model), true, null, null);
            AddSkillList(Text(Cell(monsters, id, SkillListCell)));
            AddActionStepList(Text(Cell(monsters, id, StepListCell)));
            AddAssetPath(Text(Cell(monsters, id, NameCellA)));
            AddAssetPath(Text(Cell(monsters, id, NameCellB)));
        }

        public void AddStageAssets()
        {
            var monsters = new List<StageMonsterEntry>();
            var goods = new List<int>();
            var emitters = new List<int>();
            if (!GameEventHub.GetStageMonsters(Hub.battleInfo.stageId, monsters, goods, emitters))
                return;
            foreach (StageMonsterEntry entry in monsters)
                AddMonsterAssets(entry.monsterId);
            foreach (int id in goods)
                AddGoodsAssets(id);
            foreach (int id in emitters)
                AddEmitterAssets(id);
        }
    }
}
