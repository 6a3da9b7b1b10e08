// Implemented by the game's scripts inside tab pages and inside the tab indicator: the page
// container asks them to refresh what they show.
namespace UIKit
{
    public interface IRefreshablePage
    {
        // The page's neighbourhood was updated (pages activated or deactivated around the current one).
        void RefreshContent();

        // The page became the current one, or the indicator changed its colours.
        void RefreshShown();
    }
}
