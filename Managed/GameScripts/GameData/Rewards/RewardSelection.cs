// The reward catalogs the player is looking at, and the level bonus that every group of the current
// one gets when none of its groups holds a bonus already.
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Tables;
using socket_struct;

namespace GameScripts.GameData
{
    public class RewardSelection
    {
        public readonly List<RewardCatalog> catalogsA = new List<RewardCatalog>();
        public RewardCatalog currentA;
        public readonly List<RewardCatalog> catalogsB = new List<RewardCatalog>();
        public RewardCatalog currentB;
        public List<object> copiedList = new List<object>();
        public long stamp;
        public bool hasKind2;
        public int bonusId;

        public void AddA(RewardCatalog catalog)
        {
            currentA = catalog;
            catalogsA.Add(catalog);
        }

        public void AddB(RewardCatalog catalog)
        {
            currentB = catalog;
            catalogsB.Add(catalog);
        }

        public void CopyList(IEnumerable<object> items) { copiedList = new List<object>(items); }

        public void SetStamp(long value) { stamp = value; }

        // One shared bonus entry for every group, only when the player's level has a bonus row.
        public void EnsureBonusReward()
        {
            if (currentA == null)
                return;
            foreach (StructChapterReward group in currentA.groups)
            {
                if (group.Field2.Exists(entry => entry.Field1 == RewardKinds.Bonus))
                {
                    hasKind2 = true;
                    break;
                }
            }
            if (hasKind2)
                return;
            if (!TryReadBonus(out bonusId))
                return;
            var bonus = new StructReward { Field1 = RewardKinds.Bonus, Field2 = bonusId, Field3 = 1 };
            foreach (StructChapterReward group in currentA.groups)
                group.Field2.Add(bonus);
        }

        static bool TryReadBonus(out int itemId)
        {
            itemId = 0;
            var player = Singleton<GameEventHub>.instance.selfInfo as SocketStruct102;
            ExlTable table = ExlTableSet.ConfigTable072;
            if (player == null || table == null)
                return false;
            object cell = table.GetCell(player.Field3, ExlColumnIndex072.levelBonusItem);
            if (!(cell is int))
                return false;
            itemId = (int)cell;
            return true;
        }
    }
}
