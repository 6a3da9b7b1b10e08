// What the union war field shows of a land (its name and description): the land record the score
// panel follows, or the field's player records with the land id and the battle phase.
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
            ShowFieldLand();
        }

        // The land's name and what it is, so that the field's land button tells what the war is over.
        void ShowFieldLand()
        {
            UnionTables tables = UnionTables.Instance;
            UnionScreens.Show(nameLabel, tables.LandText(landId, UnionTables.NameColumn));
            UnionScreens.Show(descriptionLabel, tables.LandText(landId, UnionTables.DescriptionColumn));
        }

        public void Refresh(Dictionary<long, StructUnionWarPlayer> units, int landId, int phase)
        {
            FieldUnits = units;
            this.landId = landId;
            FieldPhase = phase;
            ShowFieldLand();
        }
    }
}
