// Scripts found through the scene object that carries them, by the object's name.
using TarnuEngine;

namespace GameScripts.Widgets
{
    public static class NamedObjects
    {
        // None when no active object has the name or it lacks the script.
        public static T Component<T>(string objectName) where T : Component
        {
            GameObject holder = GameObject.Find(objectName);
            return holder != null ? holder.GetComponent<T>() : null;
        }
    }
}
