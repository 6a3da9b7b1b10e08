// Scripts the rendering tests attach to game objects with renderers.
using TarnuEngine;

namespace RenderingFixtures
{
    // Records the visibility messages its game object receives.
    public class VisibilityProbe : MonoBehaviour
    {
        static string events = "";

        void OnBecameVisible() { events += "Visible;"; }
        void OnBecameInvisible() { events += "Invisible;"; }

        // The messages so far, and a fresh start.
        public static string Take()
        {
            string taken = events;
            events = "";
            return taken;
        }
    }

    // Adds "name:RenderObject;" to the CameraProbe record for each OnRenderObject.
    public class RenderObjectProbe : MonoBehaviour
    {
        void OnRenderObject() { CameraProbe.Record(name + ":RenderObject;"); }
    }

    // Destroys its game object as soon as a camera sees it (inside the cull's callbacks).
    public class DestroyWhenSeen : MonoBehaviour
    {
        void OnBecameVisible() { Object.DestroyImmediate(GameObjectGetter(), false); }
    }

    // What scripts do to renderers.
    public static class RendererCalls
    {
        public static void SetEnabled(GameObject gameObject, bool enabled)
        {
            ((Renderer)gameObject.GetComponent(typeof(Renderer))).enabled = enabled;
        }

        public static bool IsEnabled(GameObject gameObject)
        {
            return ((Renderer)gameObject.GetComponent(typeof(Renderer))).enabled;
        }
    }

    // Records the camera messages of its game object as "name:Message;"; in OnPreCull it sets the
    // enabled state of the camera on `toggled` (when set) to `enable`.
    public class CameraProbe : MonoBehaviour
    {
        static string events = "";
        public static GameObject toggled;
        public static bool enable;

        void OnPreCull()
        {
            events += name + ":PreCull;";
            if (toggled != null)
            {
                ((Behaviour)toggled.GetComponent(typeof(Camera))).enabled = enable;
                toggled = null;
            }
        }
        void OnPreRender() { events += name + ":PreRender;"; }
        void OnPostRender() { events += name + ":PostRender;"; }

        public static void Record(string entry) { events += entry; }

        public static void Toggle(GameObject gameObject, bool enabled)
        {
            toggled = gameObject;
            enable = enabled;
        }

        public static string Take()
        {
            string taken = events;
            events = "";
            return taken;
        }
    }

    // An image filter script: records what it was given as "source>destination;".
    public class FilterProbe : MonoBehaviour
    {
        static string events = "";

        void OnRenderImage(RenderTexture source, RenderTexture destination)
        {
            events += (source != null ? "texture" : "null") + ">" + (destination != null ? "texture" : "screen") + ";";
        }

        public static string Take()
        {
            string taken = events;
            events = "";
            return taken;
        }
    }
}
