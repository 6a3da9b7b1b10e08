// The transform component: position, rotation and scale of a game object and its place in the
// hierarchy. Poses, matrices and point conversions are internal calls; directions, world Euler
// angles, translation, rotation by angles and look-at are computed here from them. Angles given
// to the managed rotations are degrees; the native rotations take radians. Enumerating a transform
// visits its children in index order, reading the count anew at every step.
using System;
using System.Collections;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The position, rotation and scale of a game object and its place in the scene hierarchy. Enumerating a transform yields its children.</summary>
    public class Transform : Component, IEnumerable
    {
        // Space selectors of the translations and rotations.
        /// <summary>Space argument: the world's axes.</summary>
        public const int WorldSpace = 0;
        /// <summary>Space argument: the transform's own axes.</summary>
        public const int SelfSpace = 1;
        const float DegreesToRadians = 0.017453292f;

        protected Transform() {}

        // The pose accessors are inlined into their callers: a script's move costs its two internal calls
        // and no managed calls around them. Each hands over the wrapper's cached pointer with `this`,
        // so that the engine finds a bound transform without a look-up.
        /// <summary>The position in world space.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public Vector3 PositionGetter() { Vector3 value; INTERNAL_get_position(this, m_CachedPtr, out value); return value; }
        /// <summary>Moves the transform to a position in world space.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public void PositionSetter(Vector3 value) { INTERNAL_set_position(this, m_CachedPtr, ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_get_position(Transform self, IntPtr cached, out Vector3 value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_set_position(Transform self, IntPtr cached, ref Vector3 value);

        /// <summary>The position relative to the parent.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public Vector3 LocalPositionGetter() { Vector3 value; INTERNAL_get_localPosition(this, m_CachedPtr, out value); return value; }
        /// <summary>Sets the position relative to the parent.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public void LocalPositionSetter(Vector3 value) { INTERNAL_set_localPosition(this, m_CachedPtr, ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_get_localPosition(Transform self, IntPtr cached, out Vector3 value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_set_localPosition(Transform self, IntPtr cached, ref Vector3 value);

        /// <summary>The world rotation as Euler angles in degrees.</summary>
        public Vector3 EulerAnglesGetter() { return RotationGetter().EulerAnglesGetter(); }
        /// <summary>Sets the world rotation from Euler angles in degrees.</summary>
        public void EulerAnglesSetter(Vector3 degrees) { RotationSetter(Quaternion.FromEulerDegrees(degrees)); }

        /// <summary>The rotation relative to the parent as Euler angles in degrees.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public Vector3 LocalEulerAnglesGetter() { Vector3 value; INTERNAL_get_localEulerAngles(this, m_CachedPtr, out value); return value; }
        /// <summary>Sets the rotation relative to the parent from Euler angles in degrees.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public void LocalEulerAnglesSetter(Vector3 value) { INTERNAL_set_localEulerAngles(this, m_CachedPtr, ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_get_localEulerAngles(Transform self, IntPtr cached, out Vector3 value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_set_localEulerAngles(Transform self, IntPtr cached, ref Vector3 value);

        /// <summary>The transform's red axis (x) in world space.</summary>
        public Vector3 RightGetter() { return RotationGetter() * Vector3.AxisX; }
        /// <summary>Rotates the transform so that its x axis points along the given direction.</summary>
        public void RightSetter(Vector3 value) { RotationSetter(Quaternion.FromToRotation(Vector3.AxisX, value)); }
        /// <summary>The transform's green axis (y) in world space.</summary>
        public Vector3 UpGetter() { return RotationGetter() * Vector3.AxisY; }
        /// <summary>Rotates the transform so that its y axis points along the given direction.</summary>
        public void UpSetter(Vector3 value) { RotationSetter(Quaternion.FromToRotation(Vector3.AxisY, value)); }
        /// <summary>The transform's blue axis (z) in world space.</summary>
        public Vector3 ForwardGetter() { return RotationGetter() * Vector3.AxisZ; }
        /// <summary>Rotates the transform so that its z axis points along the given direction.</summary>
        public void ForwardSetter(Vector3 value) { RotationSetter(Quaternion.LookRotation(value)); }

        /// <summary>The rotation in world space.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public Quaternion RotationGetter() { Quaternion value; INTERNAL_get_rotation(this, m_CachedPtr, out value); return value; }
        /// <summary>Sets the rotation in world space.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public void RotationSetter(Quaternion value) { INTERNAL_set_rotation(this, m_CachedPtr, ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_get_rotation(Transform self, IntPtr cached, out Quaternion value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_set_rotation(Transform self, IntPtr cached, ref Quaternion value);

        /// <summary>The rotation relative to the parent.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public Quaternion LocalRotationGetter() { Quaternion value; INTERNAL_get_localRotation(this, m_CachedPtr, out value); return value; }
        /// <summary>Sets the rotation relative to the parent.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public void LocalRotationSetter(Quaternion value) { INTERNAL_set_localRotation(this, m_CachedPtr, ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_get_localRotation(Transform self, IntPtr cached, out Quaternion value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_set_localRotation(Transform self, IntPtr cached, ref Quaternion value);

        /// <summary>The scale relative to the parent.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public Vector3 LocalScaleGetter() { Vector3 value; INTERNAL_get_localScale(this, m_CachedPtr, out value); return value; }
        /// <summary>Sets the scale relative to the parent.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public void LocalScaleSetter(Vector3 value) { INTERNAL_set_localScale(this, m_CachedPtr, ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_get_localScale(Transform self, IntPtr cached, out Vector3 value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_set_localScale(Transform self, IntPtr cached, ref Vector3 value);

        /// <summary>Reads the local pose, the game object's activity and whether the behaviour (null: none) is live and enabled in one engine call; false, with the state untouched, when the transform is destroyed.</summary>
        public bool GetWatchState(Behaviour behaviour, out TransformWatchState state) { return INTERNAL_CALL_GetWatchState(this, behaviour, out state); }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool INTERNAL_CALL_GetWatchState(Transform self, Behaviour behaviour, out TransformWatchState state);

        /// <summary>Reads the world position and rotation, the scale multiplied up through the ancestors and the game object's layer in one engine call.</summary>
        public void GetPlacement(out TransformPlacement placement) { INTERNAL_CALL_GetPlacement(this, out placement); }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_GetPlacement(Transform self, out TransformPlacement placement);

        /// <summary>Places count points of the transform's local space into the space that worldToSpace maps the world into, and gives that local-to-space matrix (worldToSpace times the local-to-world matrix).</summary>
        public void PlacePoints(ref Matrix4x4 worldToSpace, Vector3[] points, Vector3[] placed, int count, out Matrix4x4 localToSpace)
        {
            INTERNAL_CALL_PlacePoints(this, ref worldToSpace, points, placed, count, out localToSpace);
        }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_PlacePoints(Transform self, ref Matrix4x4 worldToSpace, Vector3[] points, Vector3[] placed, int count, out Matrix4x4 localToSpace);

        /// <summary>The parent transform, or null at the root; setting it keeps the world position, rotation and scale.</summary>
        public extern Transform parent
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The matrix that takes a point from world space into this transform's space.</summary>
        public Matrix4x4 WorldToLocalMatrixGetter() { Matrix4x4 value = new Matrix4x4(); INTERNAL_get_worldToLocalMatrix(this, m_CachedPtr, out value); return value; }
        /// <summary>The matrix that takes a point from this transform's space into world space.</summary>
        public Matrix4x4 LocalToWorldMatrixGetter() { Matrix4x4 value = new Matrix4x4(); INTERNAL_get_localToWorldMatrix(this, m_CachedPtr, out value); return value; }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_get_worldToLocalMatrix(Transform self, IntPtr cached, out Matrix4x4 value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_get_localToWorldMatrix(Transform self, IntPtr cached, out Matrix4x4 value);

        // Along the transform's own axes (rotated, not scaled) unless space is WorldSpace.
        /// <summary>Moves the transform by the translation, along its own axes (SelfSpace, the default) or the world's (WorldSpace).</summary>
        public void TranslateBy(Vector3 translation, int space)
        {
            if (space != WorldSpace)
                PositionSetter(PositionGetter() + TransformDirection(translation));
            else
                PositionSetter(PositionGetter() + translation);
        }

        /// <summary>Moves the transform by the translation, along its own axes (SelfSpace, the default) or the world's (WorldSpace).</summary>
        public void TranslateBy(Vector3 translation) { TranslateBy(translation, SelfSpace); }
        /// <summary>Moves the transform by the translation, along its own axes (SelfSpace, the default) or the world's (WorldSpace).</summary>
        public void TranslateBy(float x, float y, float z, int space) { TranslateBy(new Vector3(x, y, z), space); }
        /// <summary>Moves the transform by the translation, along its own axes (SelfSpace, the default) or the world's (WorldSpace).</summary>
        public void TranslateBy(float x, float y, float z) { TranslateBy(new Vector3(x, y, z), SelfSpace); }

        // Along relativeTo's axes when it is a live object, else along the world axes.
        /// <summary>Moves the transform by the translation along the axes of another transform (the world's when null).</summary>
        public void TranslateRelativeTo(Vector3 translation, Transform relativeTo)
        {
            if (relativeTo)
                PositionSetter(PositionGetter() + relativeTo.TransformDirection(translation));
            else
                PositionSetter(PositionGetter() + translation);
        }

        /// <summary>Moves the transform by the translation along the axes of another transform (the world's when null).</summary>
        public void TranslateRelativeTo(float x, float y, float z, Transform relativeTo) { TranslateRelativeTo(new Vector3(x, y, z), relativeTo); }

        /// <summary>Rotates by Euler angles in degrees (z, then x, then y), about its own axes (SelfSpace, the default) or the world's.</summary>
        public void RotateByEuler(Vector3 eulerAngles, int space)
        {
            Quaternion rotation = Quaternion.FromEulerDegrees(eulerAngles.x, eulerAngles.y, eulerAngles.z);
            if (space == SelfSpace)
            {
                LocalRotationSetter(LocalRotationGetter() * rotation);
            }
            else
            {
                Quaternion world = RotationGetter();
                RotationSetter(world * (Quaternion.Inverse(world) * rotation * world));
            }
        }

        /// <summary>Rotates by Euler angles in degrees (z, then x, then y), about its own axes (SelfSpace, the default) or the world's.</summary>
        public void RotateByEuler(Vector3 eulerAngles) { RotateByEuler(eulerAngles, SelfSpace); }
        /// <summary>Rotates by Euler angles in degrees (z, then x, then y), about its own axes (SelfSpace, the default) or the world's.</summary>
        public void RotateByEuler(float x, float y, float z, int space) { RotateByEuler(new Vector3(x, y, z), space); }
        /// <summary>Rotates by Euler angles in degrees (z, then x, then y), about its own axes (SelfSpace, the default) or the world's.</summary>
        public void RotateByEuler(float x, float y, float z) { RotateByEuler(new Vector3(x, y, z), SelfSpace); }

        /// <summary>Rotates by an angle in degrees about an axis of its own space (the default) or of the world.</summary>
        public void RotateAboutAxis(Vector3 axis, float angle, int space)
        {
            if (space == SelfSpace)
                axis = TransformDirection(axis);
            RotateAroundInternal(axis, angle * DegreesToRadians);
        }

        /// <summary>Rotates by an angle in degrees about an axis of its own space (the default) or of the world.</summary>
        public void RotateAboutAxis(Vector3 axis, float angle) { RotateAboutAxis(axis, angle, SelfSpace); }

        // Moves the position about the point and turns the orientation by the same angle.
        /// <summary>Rotates about an axis through a world point by an angle in degrees, moving the position with it.</summary>
        public void RotateAround(Vector3 point, Vector3 axis, float angle)
        {
            Vector3 position = PositionGetter();
            Quaternion rotation = Quaternion.AngleAxis(angle, axis);
            PositionSetter(point + rotation * (position - point));
            RotateAroundInternal(axis, angle * DegreesToRadians);
        }

        /// <summary>Rotates the transform so that its forward axis points at the target, its up axis toward the given up direction (the world's y by default).</summary>
        public void LookAt(Transform target)
        {
            if (target)
                LookAt(target.PositionGetter(), Vector3.AxisY);
        }

        /// <summary>Rotates the transform so that its forward axis points at the target, its up axis toward the given up direction (the world's y by default).</summary>
        public void LookAt(Transform target, Vector3 worldUp)
        {
            if (target)
                LookAt(target.PositionGetter(), worldUp);
        }

        /// <summary>Rotates the transform so that its forward axis points at the target, its up axis toward the given up direction (the world's y by default).</summary>
        public void LookAt(Vector3 worldPosition) { LookAt(worldPosition, Vector3.AxisY); }
        /// <summary>Rotates the transform so that its forward axis points at the target, its up axis toward the given up direction (the world's y by default).</summary>
        public void LookAt(Vector3 worldPosition, Vector3 worldUp) { INTERNAL_CALL_LookAt(this, ref worldPosition, ref worldUp); }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_LookAt(Transform self, ref Vector3 worldPosition, ref Vector3 worldUp);

        /// <summary>A direction of this transform's space in world space (rotation only: scale and position do not apply).</summary>
        public Vector3 TransformDirection(Vector3 direction) { Vector3 value; INTERNAL_CALL_TransformDirection(this, ref direction, out value); return value; }
        /// <summary>A direction of this transform's space in world space (rotation only: scale and position do not apply).</summary>
        public Vector3 TransformDirection(float x, float y, float z) { return TransformDirection(new Vector3(x, y, z)); }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_TransformDirection(Transform self, ref Vector3 direction, out Vector3 value);

        /// <summary>A world direction in this transform's space (rotation only).</summary>
        public Vector3 InverseTransformDirection(Vector3 direction) { Vector3 value; INTERNAL_CALL_InverseTransformDirection(this, ref direction, out value); return value; }
        /// <summary>A world direction in this transform's space (rotation only).</summary>
        public Vector3 InverseTransformDirection(float x, float y, float z) { return InverseTransformDirection(new Vector3(x, y, z)); }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_InverseTransformDirection(Transform self, ref Vector3 direction, out Vector3 value);

        /// <summary>A point of this transform's space in world space.</summary>
        public Vector3 TransformPoint(Vector3 position) { Vector3 value; INTERNAL_CALL_TransformPoint(this, ref position, out value); return value; }
        /// <summary>A point of this transform's space in world space.</summary>
        public Vector3 TransformPoint(float x, float y, float z) { return TransformPoint(new Vector3(x, y, z)); }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_TransformPoint(Transform self, ref Vector3 position, out Vector3 value);

        /// <summary>A world point in this transform's space.</summary>
        public Vector3 InverseTransformPoint(Vector3 position) { Vector3 value; INTERNAL_CALL_InverseTransformPoint(this, ref position, out value); return value; }
        /// <summary>A world point in this transform's space.</summary>
        public Vector3 InverseTransformPoint(float x, float y, float z) { return InverseTransformPoint(new Vector3(x, y, z)); }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_InverseTransformPoint(Transform self, ref Vector3 position, out Vector3 value);

        /// <summary>The topmost transform of this one's hierarchy.</summary>
        public extern Transform root { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>The number of children.</summary>
        public extern int childCount { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        // Children whose reparenting is refused stay where they are.
        /// <summary>Makes every child a root of the scene.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void DetachChildren();

        // A descendant by name or "/"-separated path, or null.
        /// <summary>The child with the given name, or a path of names separated by "/"; null when there is none.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Transform Find(string name);

        /// <summary>The child with the given name, or a path of names separated by "/"; null when there is none.</summary>
        public Transform FindChildByName(string name) { return Find(name); }

        /// <summary>The approximate scale in world space (exact unless a parent is both scaled and rotated).</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public Vector3 LossyScaleGetter() { Vector3 value; INTERNAL_get_lossyScale(this, m_CachedPtr, out value); return value; }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_get_lossyScale(Transform self, IntPtr cached, out Vector3 value);

        // True also for the transform itself.
        /// <summary>Whether this transform is the given one or lies below it.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern bool IsChildOf(Transform parent);

        /// <summary>Set by the engine whenever the transform changes; scripts clear it to notice the next change.</summary>
        public extern bool hasChanged
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>Enumerates the transform's children in order.</summary>
        public IEnumerator GetEnumerator() { return new TransformChildEnumerator(this); }

        /// <summary>Turns the transform by angle radians about the world axis.</summary>
        public void RotateAroundInternal(Vector3 axis, float angle) { INTERNAL_CALL_RotateAround(this, ref axis, angle); }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_RotateAround(Transform self, ref Vector3 axis, float angle);

        /// <summary>Turns the transform by angle radians about the axis in its local space.</summary>
        public void RotateAroundLocal(Vector3 axis, float angle) { INTERNAL_CALL_RotateAroundLocal(this, ref axis, angle); }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_RotateAroundLocal(Transform self, ref Vector3 axis, float angle);

        // Raises TarnuException "Transform child out of bounds" outside 0..childCount-1.
        /// <summary>The child at the given index.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Transform GetChild(int index);

        /// <summary>The number of children.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern int GetChildCount();
    }

    /// <summary>Visits the children of a transform in index order, re-reading their count at every step.</summary>
    public sealed class TransformChildEnumerator : IEnumerator
    {
        Transform outer;
        int currentIndex = -1;

        /// <summary>An enumerator over the children of the transform, before the first child.</summary>
        public TransformChildEnumerator(Transform outer) { this.outer = outer; }

        /// <summary>The child at the current index; before the first MoveNext or after the last it raises TarnuException "Transform child out of bounds".</summary>
        public object Current { get { return outer.GetChild(currentIndex); } }

        /// <summary>Steps to the next child; false when there is none.</summary>
        public bool MoveNext()
        {
            int childCount = outer.childCount;
            return ++currentIndex < childCount;
        }

        /// <summary>Goes back to before the first child.</summary>
        public void Reset() { currentIndex = -1; }
    }
}
