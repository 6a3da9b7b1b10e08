// The switch of the scene root's optional log lines: off unless something turns it on.
using TarnuEngine;

namespace GameScripts.Screens.SceneScripts
{
    public static class LogSwitch
    {
        public static bool enabled;

        public static void Log(object message)
        {
            if (enabled)
                Debug.LogMessage(message);
        }
    }
}
