// Gain labels over battle actors (a value and an icon): each rises slowly and fades over two
// seconds; labels are recycled first in, first out.
using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.Overlays;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class FloatingLabelPool : MonoBehaviour
    {
        public const float LeftShift = 220.0f;

        public Queue<FloatingLabel> pool = new Queue<FloatingLabel>();
        public new List<FloatingLabel> active = new List<FloatingLabel>();
        public string[] countDigits = (string[])OverlayTexts.TimerDigits.Clone();
        public GameObject prefab;
        public float riseSpeed = 20.0f;
        public float fadeTime = 2.0f;

        // Actors of kinds 0, 1 and 3 carry their label 200 units up, kind 2 210, others none.
        public static float RaiseForKind(long kind)
        {
            switch (kind)
            {
                case 0: case 1: case 3: return 200.0f;
                case 2: return 210.0f;
                default: return 0.0f;
            }
        }

        // The two colours are not used: the label keeps its prefab's colours.
        public FloatingLabel Spawn(int value, ActorObjectPojo_kx actor, Color colour1, Color colour2)
        {
            if (actor == null || actor.rootObject == null)
                return null;
            FloatingLabel label;
            if (pool.Count > 0)
            {
                label = pool.Dequeue();
                label.GameObjectGetter().SetActiveRecursively(true);
            }
            else
            {
                var clone = prefab != null ? Object.Clone(prefab) as GameObject : null;
                label = clone != null ? clone.GetComponent<FloatingLabel>() : null;
                if (label == null)
                {
                    Debug.LogErrorMessage("A floating label's template has no floating label script");
                    return null;
                }
            }
            Vector3 position = actor.rootObject.transform.PositionGetter();
            position.x -= LeftShift;
            position.y += RaiseForKind(actor.kindId);
            label.TransformGetter().PositionSetter(position);
            label.valueRenderer.SetText(TimerCounterDisplay.Digits(value, countDigits));
            label.valueRenderer.depthOrder = 0;
            label.iconRenderer.depthOrder = 0;
            active.Add(label);
            label.GameObjectGetter().SetActiveRecursively(true);
            label.valueRenderer.SetVisible(true);
            label.iconRenderer.SetVisible(true);
            return label;
        }

        void Update() { Step(Time.deltaTime); }

        public void Step(float dt)
        {
            for (int i = 0; i < active.Count; )
            {
                FloatingLabel label = active[i];
                float dy = riseSpeed * dt;
                label.elapsed += dt;
                Transform moved = label.TransformGetter();
                moved.PositionSetter(moved.PositionGetter() + new Vector3(0.0f, dy, 0.0f));
                Fade(label.valueRenderer, 1.0f - label.elapsed / fadeTime, (int)dy);
                Fade(label.iconRenderer, 1.0f - label.elapsed / fadeTime, (int)dy);
                if (label.elapsed > fadeTime)
                {
                    active.RemoveAt(i);
                    Release(label);
                    continue;
                }
                ++i;
            }
        }

        static void Fade(SpriteRenderer renderer, float alpha, int depthStep)
        {
            Color colour = renderer.color;
            colour.a = alpha;
            renderer.color = colour;
            renderer.depthOrder += depthStep;
        }

        public void Release(FloatingLabel label)
        {
            label.valueRenderer.SetVisible(false);
            label.iconRenderer.SetVisible(false);
            label.GameObjectGetter().SetActiveRecursively(false);
            label.elapsed = 0.0f;
            pool.Enqueue(label);
        }

        public void DestroyAll()
        {
            if (pool != null)
            {
                while (pool.Count > 0)
                    Object.DestroyImmediateDefault(pool.Dequeue().GameObjectGetter());
                pool = null;
            }
            if (active != null)
            {
                for (int i = 0; i < active.Count; ++i)
                {
                    Object.DestroyImmediateDefault(active[i].GameObjectGetter());
                    active[i] = null;
                }
                active.Clear();
                active = null;
            }
            Object.DestroyImmediateDefault(GameObjectGetter());
        }
    }
}
