// The depths (local z) at which the window stack places opened windows: the base, and one step
// towards the camera per window opened before.
namespace GameScripts.Screens.Windows
{
    // The interface scripts' depth constants (DepthConstants).
    public static class PanelDepths
    {
        public const int panelBaseZ = -101;
        public const int panelStepZ = -50;

        public static float DepthFor(int openedBefore) { return panelBaseZ + panelStepZ * openedBefore; }
    }
}
