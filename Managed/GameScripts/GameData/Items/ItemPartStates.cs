// The small per-copy state objects of attachment items (type 200) and gem items (type 507).
namespace GameScripts.GameData.Items
{
    public class AttachmentPartState
    {
        // 1 when created; the tooltip counts group bonuses only in state 2.
        public int state;
        public int value;

        public AttachmentPartState(int state) { this.state = state; }
    }

    public class GemPartState
    {
        public bool flag;
        public int value;
    }
}
