// Damage numbers over battle actors: each pops in large, shrinks, holds, then rises and fades;
// entries are recycled first in, first out, and objects are made only while the idle queue is
// empty.
using System.Collections.Generic;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Overlays
{
    public class FloatingNumberPool : MonoBehaviour
    {
        static readonly Vector3 BigFrom = new Vector3(4.5f, 4.5f, 1.0f), BigTo = new Vector3(1.5f, 1.5f, 1.0f);
        static readonly Vector3 NormalFrom = new Vector3(3.0f, 3.0f, 1.0f), NormalTo = new Vector3(0.9f, 0.9f, 1.0f);
        static readonly Color Red = new Color(1.0f, 0.0f, 0.0f, 1.0f);

        public Queue<FloatingNumber> pool = new Queue<FloatingNumber>();
        public new List<FloatingNumber> active = new List<FloatingNumber>();
        public string[] countDigits = (string[])OverlayTexts.CountDigits.Clone();
        public GameObject prefab;
        public float riseSpeed = 200.0f;
        public float fadeTime = 0.5f;
        public float popTime = 0.2f;
        public float holdTime = 0.2f;

        // Nothing without a target to stand over.
        public FloatingNumber Spawn(int value, GameObject target, Color colour1, Color colour2, bool big)
        {
            if (target == null)
                return null;
            FloatingNumber entry;
            if (pool.Count > 0)
            {
                entry = pool.Dequeue();
                entry.numberObject.SetActive(true);
                entry.numberRenderer.SetVisible(true);
            }
            else
            {
                entry = Create();
                if (entry == null)
                    return null;
            }
            Vector3 position = target.transform.PositionGetter();
            var targetRenderer = target.GetComponent<SpriteRenderer>();
            if (targetRenderer != null)
                position.y += targetRenderer.maxV - targetRenderer.minV;
            entry.numberObject.transform.PositionSetter(position);
            BitmapFontTextRenderer text = entry.numberRenderer;
            text.SetText(TimerCounterDisplay.Digits(value, countDigits));
            text.depthOrder = 0;
            entry.big = big;
            if (big)
                Colour(text, Red, Red, Red);
            else
                Colour(text, colour1, colour2, colour2);
            active.Add(entry);
            return entry;
        }

        // Corners 0 and 1 take the first colour, corners 2 and 3 and the current colour the second.
        static void Colour(BitmapFontTextRenderer text, Color top, Color bottom, Color current)
        {
            text.c0 = top;
            text.c1 = top;
            text.c2 = bottom;
            text.c3 = bottom;
            text.color = current;
        }

        FloatingNumber Create()
        {
            var clone = prefab != null ? Object.Clone(prefab) as GameObject : null;
            if (clone == null)
            {
                Debug.LogErrorMessage("A floating number's template is not a game object");
                return null;
            }
            return new FloatingNumber { numberObject = clone, numberRenderer = clone.GetComponent<BitmapFontTextRenderer>() };
        }

        public void Prewarm(int count)
        {
            for (int i = 0; i < count; ++i)
            {
                FloatingNumber entry = Create();
                if (entry == null)
                    return;
                Release(entry);
            }
        }

        void Update() { Step(Time.deltaTime); }

        public void Step(float dt)
        {
            for (int i = 0; i < active.Count; )
            {
                FloatingNumber entry = active[i];
                if (!entry.rising)
                {
                    Vector3 from = entry.big ? BigFrom : NormalFrom, to = entry.big ? BigTo : NormalTo;
                    entry.numberObject.transform.LocalScaleSetter(Vector3.LerpClamped(from, to, entry.elapsed / popTime));
                    entry.elapsed += dt;
                    if (entry.elapsed > popTime)
                        entry.rising = true;
                }
                else if (entry.elapsed < popTime + holdTime)
                    entry.elapsed += dt;
                else
                {
                    float dy = riseSpeed * dt;
                    entry.riseElapsed += dt;
                    Transform moved = entry.numberObject.transform;
                    moved.PositionSetter(moved.PositionGetter() + new Vector3(0.0f, dy, 0.0f));
                    Color colour = entry.numberRenderer.color;
                    colour.a = 1.0f - entry.riseElapsed / fadeTime;
                    entry.numberRenderer.color = colour;
                    entry.numberRenderer.depthOrder += (int)dy;
                    if (entry.riseElapsed > fadeTime)
                    {
                        active.RemoveAt(i);
                        Release(entry);
                        continue;
                    }
                }
                ++i;
            }
        }

        public void Release(FloatingNumber entry)
        {
            Color colour = entry.numberRenderer.color;
            colour.a = 1.0f;
            entry.numberRenderer.color = colour;
            entry.rising = false;
            entry.elapsed = 0.0f;
            entry.riseElapsed = 0.0f;
            entry.numberRenderer.SetVisible(false);
            entry.numberObject.SetActive(false);
            pool.Enqueue(entry);
        }

        public void DestroyAll()
        {
            if (active != null)
            {
                for (int i = 0; i < active.Count; ++i)
                {
                    Object.DestroyImmediateDefault(active[i].numberObject);
                    active[i] = null;
                }
                active.Clear();
                active = null;
            }
            if (pool != null)
            {
                while (pool.Count > 0)
                    Object.DestroyImmediateDefault(pool.Dequeue().numberObject);
                pool = null;
            }
            Object.DestroyImmediateDefault(GameObjectGetter());
        }
    }
}
