// What the automatic fight reads of the battle: the objective areas of the area modes, the group
// number the actors of the current area carry, and whether areas remain to march on to.
using System.Collections.Generic;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // Set in the battle modes that have objective areas.
        public bool areaMode;
        public List<ObjectiveArea> objectiveAreas;

        // The group of the actors to fight now: those of the current area.
        public int FightGroup() { return state.currentAreaId; }

        // Whether the stage has areas left ahead of the current one.
        public bool HasAreasAhead() { return state.areaCount >= state.areaIndex; }
    }
}
