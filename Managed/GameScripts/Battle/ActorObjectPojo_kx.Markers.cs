// What the head bar shows of a player beside its name: its grade, its title value and its marker
// entries, as the server's info gives them (the attribute record keeps the table's layout); and the
// mark a timed list entry sets on the actor while it lasts.
using System.Collections.Generic;

namespace GameScripts.Battle
{
    public partial class ActorObjectPojo_kx
    {
        public int grade;
        public int titleValue;
        public List<MarkerEntry> markerEntries;
        public bool marked;

        public void Mark(bool value) { marked = value; }
    }
}
