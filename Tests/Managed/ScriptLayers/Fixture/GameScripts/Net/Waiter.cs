// Breaks the order once: the same screen's object, by a list given to the watcher's helper.
namespace GameScripts.Net
{
    public class Waiter
    {
        public bool Ready() { return !Watcher.AnyOpen(new[] { "GuideWindow" }); }
    }
}
