// Applying the sprite animation player: sampling every state link of every used slot into the
// sprite transforms, starting and stopping sub-clip states, composing the transform hierarchy from
// its roots (optionally moving the game object by the root's motion), and sending the pending
// events. Attaching and detaching states builds and frees the slots they drive.
using System;
using TarnuEngine;

namespace SpriteAnim
{
    public partial class SpriteAnimation
    {
        public const int AdditiveBlend = 1;

        // Shared by all players: one link is sampled at a time. Its thirteen values are reset by
        // plain loops: Array.Copy and Array.Clear check the arrays' types on every call.
        static readonly float[] sample = new float[SpriteAnimationCurve.NeutralValues.Length];
        static readonly SpriteTransform identity = new SpriteTransform();

        public void Apply()
        {
            if (FetchRenderer() == null || !spriteRenderer.visible)
                return;
            for (int i = 0; i < spriteRenderer.usedCount; ++i)
                SampleTransform(spriteRenderer.transforms[i]);
            sampledCallback(this);
            ApplyRoots();
            GameObject target = GameObjectGetter();
            foreach (SpriteAnimationEvent animationEvent in pendingEvents)
            {
                eventCallback(this, animationEvent);
                target.SendMessage(animationEvent.functionName, animationEvent, animationEvent.sendOptions);
            }
            pendingEvents.Clear();
            if (commitAfterApply)
                spriteRenderer.Apply();
        }

        void SampleTransform(SpriteTransform target)
        {
            target.ClearState();
            for (int i = 0; i < target.stateLinks.Count; ++i)
            {
                SpriteStateLink link = target.stateLinks[i];
                SpriteAnimationState state = link.state;
                float w = link.weight;
                SpriteAnimationKeyFrame key;
                if (state.blendMode == AdditiveBlend)
                {
                    for (int v = 0; v < sample.Length; ++v)
                        sample[v] = 0.0f;
                    key = link.component.SampleAdditive(state.sampleTime, target, sample, state.additiveSprite);
                }
                else
                {
                    float[] neutral = SpriteAnimationCurve.NeutralValues;
                    for (int v = 0; v < sample.Length; ++v)
                        sample[v] = neutral[v];
                    key = link.component.SampleAbsolute(state.sampleTime, target, sample);
                }
                UpdateSubClip(link, key);
                float rotation = sample[3];
                if (state.fading && shortestRotation)
                {
                    rotation %= 360.0f;
                    if (rotation < -180.0f)
                        rotation += 360.0f;
                }
                target.position.x += sample[1] * w;
                target.position.y += sample[2] * w;
                target.rotation += rotation * w;
                target.scale.x += sample[4] * w;
                target.scale.y += sample[5] * w;
                target.color.r += sample[6] * w;
                target.color.g += sample[7] * w;
                target.color.b += sample[8] * w;
                target.color.a += sample[9] * w;
                target.shear.x += sample[10] * w;
                target.shear.y += sample[11] * w;
            }
        }

        // Follows the key frame's sub-clip: the old one's state stops, a new one starts as a
        // temporary sub-state of the link's state, its root under the link's transform.
        void UpdateSubClip(SpriteStateLink link, SpriteAnimationKeyFrame key)
        {
            SpriteAnimationClip subClip = key != null ? key.subClip : null;
            if ((object)subClip == (object)link.attachment)
                return;
            if ((object)link.attachment != null)
            {
                SpriteAnimationState old = FindState(link.SubClipStateName(link.attachment.name));
                if (old != null)
                    StopState(old);
                link.attachment = null;
            }
            if ((object)subClip == null)
                return;
            string name = link.SubClipStateName(subClip.name);
            if (FindState(name) != null)
                return;
            SpriteAnimationState playing = link.state;
            AddClip(subClip, name);
            SpriteAnimationState sub = FindState(name);
            sub.parentState = playing;
            sub.parentTransform = link.transform;
            sub.layerOffset = link.component.layer;
            sub.temporary = true;
            sub.Layer = playing.Layer;
            sub.Weight = playing.Weight;
            sub.lastTime = 0.0f;
            sub.lastFrame = -1;
            sub.sampleTime = 0.0f;
            link.attachment = subClip;
            playing.subStates.Add(sub);
            sub.Enabled = true;
            sub.Speed = key.subClipSpeed;
            sub.time = subClip.frameRate > 0 ? key.subClipStartFrame / (float)subClip.frameRate : 0.0f;
        }

        void ApplyRoots()
        {
            foreach (SpriteTransform root in rootTransforms)
            {
                identity.Reset();
                if (rootColor)
                    spriteRenderer.color = root.color;
                if (!rootMotion)
                {
                    Compose(root, identity);
                    lastRootPosition = root.position;
                    continue;
                }
                for (SpriteTransform child = root.firstChild; child != null; child = child.nextSibling)
                    Compose(child, identity);
                if (resetRoot)
                {
                    resetRoot = false;
                    lastRootPosition = root.position;
                }
                Transform moved = TransformGetter();
                var delta = new Vector3(root.position.x - lastRootPosition.x, root.position.y - lastRootPosition.y, 0.0f);
                Vector3 step = moved.LocalToWorldMatrixGetter().TransformVector3x3(delta);
                step.z = 0.0f;
                moved.LocalPositionSetter(moved.LocalPositionGetter() + step);
                lastRootPosition = root.position;
                root.position = new Vector2(0.0f, 0.0f);
            }
            appliedCallback(this);
        }

        // Places the transform in its parent's frame, then its subtree in its own.
        static void Compose(SpriteTransform target, SpriteTransform parent)
        {
            float a = parent.rotation * (float)(Math.PI / 180.0);
            float x = target.position.x * parent.scale.x, y = target.position.y * parent.scale.y;
            float cos = (float)Math.Cos(a), sin = (float)Math.Sin(a);
            target.position = new Vector2(parent.position.x + x * cos - y * sin, parent.position.y + x * sin + y * cos);
            target.scale = new Vector2(target.scale.x * parent.scale.x, target.scale.y * parent.scale.y);
            target.rotation += parent.rotation;
            for (SpriteTransform child = target.firstChild; child != null; child = child.nextSibling)
                Compose(child, target);
        }

        // --- the slots driven by states

        public void AttachState(SpriteAnimationState state)
        {
            resetRoot = true;
            if (FetchRenderer() == null || state.Clip == null)
                return;
            SpriteTransform parent = state.parentTransform;
            int idBase = parent != null ? parent.id : 0;
            SpriteTransform root = AttachComponent(state, state.Clip.root, parent, idBase);
            if (parent == null && !rootTransforms.Contains(root))
                rootTransforms.Add(root);
        }

        SpriteTransform AttachComponent(SpriteAnimationState state, SpriteAnimationComponent component, SpriteTransform parent, int idBase)
        {
            int id = idBase + component.pathHash;
            SpriteTransform slot = spriteRenderer.FindSlotById(id);
            if (slot == null)
            {
                slot = spriteRenderer.AllocateSlot(component);
                slot.parent = parent;
                slot.subOrder = (uint)(component.layer + state.layerOffset);
                slot.visible = component.visible;
                slot.id = id;
                if (parent != null)
                    AppendChild(parent, slot);
            }
            slot.AddStateLink(state, component);
            SpriteAnimationComponent[] all = state.Clip.components;
            foreach (int child in component.childIndices)
                if (child >= 0 && child < all.Length)
                    AttachComponent(state, all[child], slot, idBase);
            return slot;
        }

        static void AppendChild(SpriteTransform parent, SpriteTransform child)
        {
            child.previousSibling = parent.lastChild;
            child.nextSibling = null;
            if (parent.lastChild != null)
                parent.lastChild.nextSibling = child;
            else
                parent.firstChild = child;
            parent.lastChild = child;
        }

        public void DetachState(SpriteAnimationState state)
        {
            if (spriteRenderer == null || state.Clip == null)
                return;
            SpriteTransform parent = state.parentTransform;
            DetachComponent(state, state.Clip.root, parent != null ? parent.id : 0);
        }

        void DetachComponent(SpriteAnimationState state, SpriteAnimationComponent component, int idBase)
        {
            SpriteAnimationComponent[] all = state.Clip.components;
            foreach (int child in component.childIndices)
                if (child >= 0 && child < all.Length)
                    DetachComponent(state, all[child], idBase);
            SpriteTransform slot = spriteRenderer.FindSlotById(idBase + component.pathHash);
            if (slot == null)
                return;
            slot.RemoveStateLink(state, component);
            if (slot.stateLinks.Count > 0)
                return;
            Unlink(slot);
            rootTransforms.Remove(slot);
            spriteRenderer.RemoveSlot(slot.index);
        }

        static void Unlink(SpriteTransform slot)
        {
            if (slot.previousSibling != null)
                slot.previousSibling.nextSibling = slot.nextSibling;
            else if (slot.parent != null && slot.parent.firstChild == slot)
                slot.parent.firstChild = slot.nextSibling;
            if (slot.nextSibling != null)
                slot.nextSibling.previousSibling = slot.previousSibling;
            else if (slot.parent != null && slot.parent.lastChild == slot)
                slot.parent.lastChild = slot.previousSibling;
            SpriteTransform child = slot.firstChild;
            while (child != null)
            {
                SpriteTransform next = child.nextSibling;
                child.parent = null;
                child.previousSibling = child.nextSibling = null;
                child = next;
            }
            slot.parent = null;
            slot.previousSibling = slot.nextSibling = null;
            slot.firstChild = slot.lastChild = null;
        }
    }
}
