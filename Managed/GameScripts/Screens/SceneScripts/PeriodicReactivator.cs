// Activates a target notice's object with its children each time the interval has passed. At start
// the notice counts as not visible. Without a target the clock still runs and restarts.
using GameScripts.Screens.Effects;
using TarnuEngine;

namespace GameScripts.Screens.SceneScripts
{
    public class PeriodicReactivator : MonoBehaviour
    {
        public Component unused;
        public StartOnce target;
        public float interval;
        public float elapsed;

        public void Start()
        {
            if (target != null)
                target.visible = false;
        }

        public void Update() { Step(Time.deltaTime); }

        public void Step(float deltaTime)
        {
            elapsed = (float)((double)elapsed + deltaTime);
            if (!(elapsed >= interval))
                return;
            elapsed = 0f;
            if (target != null)
                target.GameObjectGetter().SetActiveRecursively(true);
        }

        public void OnReactivatorMessage(object ignored) { }
    }
}
