// The battle's speech bubbles, made from one template and handed out per caller key: a key keeps
// its bubble while it shows, and an idle bubble is taken over (and re-keyed) by a new key.
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Overlays
{
    public class SpeechBubbleManager : MonoBehaviour
    {
        public Transform container;
        // Every bubble made, under the key given at its creation (its depth slot).
        public Dictionary<int, SpeechBubble> bubbles;
        // The bubble each caller key holds now.
        public Dictionary<int, SpeechBubble> byCaller = new Dictionary<int, SpeechBubble>();
        public GameObject prefab;

        void Start() { FindContainer(); }

        void FindContainer()
        {
            if (container != null)
                return;
            GameObject found = GameObject.Find(OverlayTexts.BubbleContainerName);
            if (found != null)
                container = found.transform;
        }

        // The bubble's depth index, or 0 when nothing was shown.
        public int Say(int key, string text, long duration, Transform target, float heightOffset, int facing)
        {
            if (string.IsNullOrEmpty(text) || duration <= 0)
                return 0;
            SpeechBubble bubble = GetBubble(key);
            if (bubble == null)
                return 0;
            byCaller[key] = bubble;
            bubble.Show(text, duration, target, heightOffset, facing);
            return bubble.depthIndex;
        }

        // The key's showing bubble, else the first idle one in map order, else none.
        public SpeechBubble GetBubble(int key)
        {
            if (bubbles == null)
                bubbles = new Dictionary<int, SpeechBubble>();
            SpeechBubble held;
            if (byCaller.TryGetValue(key, out held) && held != null && held.IsActive)
                return held;
            foreach (SpeechBubble bubble in bubbles.Values)
            {
                if (bubble != null && !bubble.IsActive)
                {
                    DropHolders(bubble);
                    return bubble;
                }
            }
            return null;
        }

        // An idle bubble taken for a new key is no longer the old key's.
        void DropHolders(SpeechBubble bubble)
        {
            var keys = new List<int>();
            foreach (KeyValuePair<int, SpeechBubble> entry in byCaller)
                if (entry.Value == bubble)
                    keys.Add(entry.Key);
            foreach (int key in keys)
                byCaller.Remove(key);
        }

        // The first showing bubble whose target stands at the same x and y.
        public SpeechBubble FindByTarget(Transform target)
        {
            if (bubbles == null || target == null)
                return null;
            Vector3 wanted = target.PositionGetter();
            foreach (SpeechBubble bubble in bubbles.Values)
            {
                if (bubble == null || !bubble.IsActive || bubble.target == null)
                    continue;
                Vector3 at = bubble.target.PositionGetter();
                if (at.x == wanted.x && at.y == wanted.y)
                    return bubble;
            }
            return null;
        }

        public void Prewarm(int count)
        {
            if (bubbles == null)
                bubbles = new Dictionary<int, SpeechBubble>();
            for (int i = 0; i < count; ++i)
            {
                SpeechBubble bubble = CreateBubble();
                if (bubble == null)
                    return;
                bubble.depthIndex = bubbles.Count + 1;
                bubbles[bubble.depthIndex] = bubble;
            }
        }

        public SpeechBubble CreateBubble()
        {
            if (prefab == null)
                return null;
            Transform template = prefab.transform;
            var clone = Object.CloneAt(prefab, template.PositionGetter(), template.RotationGetter()) as GameObject;
            if (clone == null)
                return null;
            FindContainer();
            if (container != null)
            {
                Transform placed = clone.transform;
                placed.parent = container;
                placed.LocalScaleSetter(template.LocalScaleGetter());
                placed.LocalRotationSetter(template.LocalRotationGetter());
            }
            return clone.GetComponent<SpeechBubble>();
        }

        public void HideByKey(int key)
        {
            SpeechBubble held;
            if (byCaller.TryGetValue(key, out held) && held != null)
            {
                held.SetActive(false);
                byCaller.Remove(key);
            }
        }

        public void HideByTarget(Transform target)
        {
            SpeechBubble bubble = FindByTarget(target);
            if (bubble != null)
                bubble.SetActive(false);
        }

        public void DestroyAll()
        {
            if (bubbles != null)
            {
                foreach (SpeechBubble bubble in bubbles.Values)
                    if (bubble != null)
                        Object.DestroyImmediateDefault(bubble.GameObjectGetter());
                bubbles.Clear();
            }
            byCaller.Clear();
            prefab = null;
            Object.DestroyImmediateDefault(GameObjectGetter());
        }
    }
}
