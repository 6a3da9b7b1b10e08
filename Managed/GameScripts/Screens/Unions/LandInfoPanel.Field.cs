// What the union war field shows of a land: the land record the score panel follows, or the field's
// player records with the land id and the battle phase.
using System.Collections.Generic;
using socket_struct;

namespace GameScripts.Screens.Unions
{
    public partial class LandInfoPanel
    {
        public StructNewLand fieldLand;
        public Dictionary<long, StructUnionWarPlayer> fieldUnits;
        public int fieldPhase;

        public void Refresh(StructNewLand land)
        {
            fieldLand = land;
            if (land != null)
                landId = land.Field1;
            UnionScreens.Show(nameLabel, UnionTables.Instance.LandText(landId, UnionTables.NameColumn));
        }

        public void Refresh(Dictionary<long, StructUnionWarPlayer> units, int landId, int phase)
        {
            fieldUnits = units;
            this.landId = landId;
            fieldPhase = phase;
            UnionScreens.Show(nameLabel, UnionTables.Instance.LandText(landId, UnionTables.NameColumn));
        }
    }
}
