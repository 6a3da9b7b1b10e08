// What the head bar shows of a player beside its name: its grade, its title value and its marker
// entries. The server's info sets them; the table fillers leave them alone.
using System.Collections.Generic;

namespace GameScripts.Battle
{
    public partial class PlayerPojo_kx
    {
        [RecordOwned] public int grade;
        [RecordOwned] public int titleValue;
        [RecordOwned] public List<MarkerEntry> markerEntries;
    }
}
