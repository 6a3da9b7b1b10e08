// The overhead bars the battle's actors show their life on: the local player's own bar, the table
// of side 2, the general table (whose bar of kind 1 serves an actor without a bar of its own) and
// the single large bar of a featured opponent, split by the bar style. The battle level sets them
// on its registry (overhead bars and bar tables of the battle's views); each lookup is null while
// its bar or table is missing or is no such view.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    [Serializable]
    public class LifeBarTables
    {
        public MonoBehaviour ownPlayerBar;
        public MonoBehaviour sideTwoBars;
        public MonoBehaviour generalBars;
        public MonoBehaviour singleLargeBar;
        // 2, 3 and 4 split the large bar into 4, 8 and 16 segments; any other style into 2.
        public int style;

        public IActorLifeBar Large() { return FaceOf(singleLargeBar); }
        public IActorLifeBar OwnPlayer() { return FaceOf(ownPlayerBar); }

        public int LargeBarSegments()
        {
            switch (style)
            {
                case 2: return 4;
                case 3: return 8;
                case 4: return 16;
                default: return 2;
            }
        }

        // The bar of an actor of side 2 in the side-2 table, else in the general table in battle
        // types 1, 2, 3 and 5.
        public IActorLifeBar ForActor(long id, int side, int battleType)
        {
            if (side == 2)
                return Table(sideTwoBars) != null ? Table(sideTwoBars).BarOf(id) : null;
            bool listed = battleType == 1 || battleType == 2 || battleType == 3 || battleType == 5;
            return listed && General != null ? General.BarOf(id) : null;
        }

        // The general table's first bar of kind 1 (the alternate prefab), which its preload makes.
        public IActorLifeBar Free() { return General != null ? General.FirstFreeBar() : null; }

        public void ResetLayout()
        {
            if (General != null)
                General.ResetLayout();
        }

        // A new bar of kind 1 in the general table for the actor, its label value as the level.
        public IActorLifeBar Add(long id, string name, int label, float ratio)
        {
            return General != null ? General.AddBar(id, name, label, ratio) : null;
        }

        IActorLifeBarTable General { get { return Table(generalBars); } }

        // The engine's null test: a destroyed view is none.
        static IActorLifeBarTable Table(MonoBehaviour view) { return view != null ? view as IActorLifeBarTable : null; }

        static IActorLifeBar FaceOf(MonoBehaviour view)
        {
            IActorLifeBarView bar = view != null ? view as IActorLifeBarView : null;
            return bar != null ? bar.LifeBar() : null;
        }
    }
}
