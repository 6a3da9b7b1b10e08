// What the union war field shows of a land: the land record the score panel follows, or the field's
// player records with the land id and the battle phase.
using System.Collections.Generic;
using socket_struct;

namespace GameScripts.Screens.Unions
{
    public partial class LandInfoPanel
    {
        public StructNewLand FieldLand { get; private set; }
        public Dictionary<long, StructUnionWarPlayer> FieldUnits { get; private set; }
        public int FieldPhase { get; private set; }

        public void Refresh(StructNewLand land)
        {
            FieldLand = land;
            if (land != null)
                landId = land.Field1;
            UnionScreens.Show(nameLabel, UnionTables.Instance.LandText(landId, UnionTables.NameColumn));
        }

        public void Refresh(Dictionary<long, StructUnionWarPlayer> units, int landId, int phase)
        {
            FieldUnits = units;
            this.landId = landId;
            FieldPhase = phase;
            UnionScreens.Show(nameLabel, UnionTables.Instance.LandText(landId, UnionTables.NameColumn));
        }
    }
}
