// The avatar dressed as the player: the player's job and the worn equipment's looks. The mall's
// try-on also puts an item's look on it through the two slot operations.
namespace GameScripts.Screens.Character
{
    public class EquippedAvatarBinder : AvatarBinder
    {
        public const string ObjectName = "EquippedAvatar";

        protected override string AvatarObjectName { get { return ObjectName; } }

        public override void SetUp()
        {
            FindAvatar();
            Refresh();
        }

        public void Refresh()
        {
            ApplyJob();
            ApplyWornLooks();
        }

        // A null look leaves its part unchanged.
        public void ApplyWornLooks()
        {
            string look0, look1;
            WornLooks.Read(out look0, out look1);
            if (look1 != null)
                ApplySlot1Look(look1);
            if (look0 != null)
                ApplySlot0Look(look0);
        }

        public void ApplySlot1Look(string name)
        {
            if (avatar != null)
                avatar.SetPartB(name);
        }
    }
}
