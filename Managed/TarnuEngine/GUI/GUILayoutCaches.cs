// What the engine drops of the GUI's managed state: a behaviour's layout tree when the behaviour
// goes, every tree and the controls' state objects when a level is loaded. Only what a GUI pass has
// made is dropped, so a level load without any GUI makes nothing just to clear it.
namespace TarnuEngine
{
    static class GUILayoutCaches
    {
        // Set by the static constructors of the layout trees and the control states.
        internal static bool treesMade, statesMade;

        static void Internal_ForgetBehaviourCache(int instanceId)
        {
            if (treesMade)
                GUILayoutUtility.ForgetBehaviourCache(instanceId);
        }

        static void Internal_ClearCaches()
        {
            if (treesMade)
                GUILayoutUtility.ClearCaches();
            if (statesMade)
                GUIControlStates.Clear();
        }
    }
}
