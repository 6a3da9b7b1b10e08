// The game's object-release manager, on the object of a fixed name: it holds the engine objects
// handed to it and releases one by destroying it, then re-activates the battle roster when there
// is one and collects the managed heap.
using System;
using System.Collections.Generic;
using GameScripts.Battle;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public class ObjectReleaseManager : MonoBehaviour
    {
        public const string ObjectName = "ObjectReleaseManager";

        public List<Object> held = new List<Object>();

        public void Hold(Object target)
        {
            if (target != null && !held.Contains(target))
                held.Add(target);
        }

        public void Release(Object target)
        {
            held.Remove(target);
            if (target != null)
                Object.DestroyNoDelay(target);
            if (PlayerRoster.current != null)
                PlayerRoster.current.Activate();
            GC.Collect();
        }

        // The manager of the scene, or none.
        public static ObjectReleaseManager Find()
        {
            GameObject found = GameObject.Find(ObjectName);
            return found != null ? found.GetComponent<ObjectReleaseManager>() : null;
        }
    }
}
