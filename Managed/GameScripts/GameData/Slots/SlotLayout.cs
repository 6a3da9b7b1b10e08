// The slot table's entries in their fixed places, with the values the server assigns. This is the
// least form the network handlers call (the layout's variant at enter game, the server's
// assignments); the places and the table reading belong to the slot layout's own work.
namespace GameScripts.GameData
{
    public class SlotLayout
    {
        public int variant;

        public void Load(int variant) { this.variant = variant; }

        // The entry the assignment reached; none in this form.
        public object AssignFromServer(int configId, int value, int assignment) { return null; }
    }
}
