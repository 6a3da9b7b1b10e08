// The gate key of the stage to come: the gate condition rows whose key equals it choose the gate
// bundles the stage's loading preloads.
namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public int gateKeyValue;
    }
}
