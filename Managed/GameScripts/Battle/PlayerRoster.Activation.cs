// The battle players are hidden while a full-screen window is up and shown again when it closes.
namespace GameScripts.Battle
{
    public partial class PlayerRoster
    {
        public bool playersShown = true;

        public void Activate() { playersShown = true; }

        public void Deactivate() { playersShown = false; }
    }
}
