// What happens to dragged interface content after the finger lets go.
namespace UIKit
{
    public enum UIDragEffect
    {
        None = 0,
        // It coasts on its momentum.
        Momentum = 1,
        // It coasts, and a spring pulls it back inside its bounds.
        MomentumAndSpring = 2,
    }
}
