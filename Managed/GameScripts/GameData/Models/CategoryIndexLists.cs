// The indexes the player has used up in each of four categories (1 to 4), the current category
// and its allowed uses. Keys outside 1 to 4 get a fresh list that is not kept.
using System.Collections.Generic;
using GameScripts.GameState;

namespace GameScripts.GameData
{
    // The server record of the feature: the type-1 and type-2 values and a nested index list.
    public class CategoryIndexSource
    {
        public int typeOneValue;
        public int typeTwoValue;
        public List<int> indexes = new List<int>();
    }

    public class CategoryIndexLists
    {
        public List<int> listKey1 = new List<int>();
        public List<int> listKey3 = new List<int>();
        public List<int> listKey2 = new List<int>();
        public List<int> listKey4 = new List<int>();
        public List<object> extraList = new List<object>();
        public List<int> flatList = new List<int>();
        public CategoryIndexSource source;
        public int currentKey;

        public List<int> GetList(int key)
        {
            switch (key)
            {
                case 1: return listKey1;
                case 2: return listKey2;
                case 3: return listKey3;
                case 4: return listKey4;
                default: return new List<int>();
            }
        }

        public List<int> GetCurrentList() { return GetList(currentKey); }

        public void ClearCurrentList() { GetList(currentKey).Clear(); }

        public void ResetLists()
        {
            listKey1 = new List<int>();
            listKey3 = new List<int>();
            listKey2 = new List<int>();
            listKey4 = new List<int>();
        }

        public void AddUnique(int value, int key)
        {
            List<int> list = GetList(key);
            if (!list.Contains(value))
                list.Add(value);
        }

        // The elements carry 1-based numbers; the lists hold 0-based indexes.
        public void AddAllToCurrent(IEnumerable<int> numbers)
        {
            foreach (int number in numbers)
                AddUnique(number - 1, currentKey);
        }

        public void RebuildFlatList()
        {
            flatList = source != null ? new List<int>(source.indexes) : new List<int>();
        }

        public int GetSourceValue(int type)
        {
            if (source == null)
                return 0;
            return type == 1 ? source.typeOneValue : type == 2 ? source.typeTwoValue : 0;
        }

        public static GCPlayerCount_kx LimitCounterId(int key)
        {
            switch (key)
            {
                case 2:
                case 4: return GCPlayerCount_kx.CategoryTwoUses;
                case 3: return GCPlayerCount_kx.CategoryThreeUses;
                default: return GCPlayerCount_kx.CategoryOneUses;
            }
        }

        public int GetCurrentLimit() { return Singleton<GameEventHub>.instance.GetPlayerCount((int)LimitCounterId(currentKey)); }
    }
}
