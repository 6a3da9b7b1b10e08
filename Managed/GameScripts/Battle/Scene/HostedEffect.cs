// The effect object a host script makes once from its prefab, under the host and in front of it.
using TarnuEngine;

namespace GameScripts.Battle
{
    public static class HostedEffect
    {
        // True with the effect in place (made now or before); false without the prefab or its clone.
        public static bool Ensure(ref GameObject effect, string prefabPath, Transform host)
        {
            if (effect != null)
                return true;
            var prefab = Resources.LoadByPath(prefabPath) as GameObject;
            if (prefab == null)
                return false;
            effect = Object.CloneAt(prefab, new Vector3(0f, 0f, -10f), Quaternion.IdentityGetter()) as GameObject;
            if (effect == null)
                return false;
            effect.transform.parent = host;
            return true;
        }
    }
}
