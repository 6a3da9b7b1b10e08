// The transform component: position, rotation and scale of a game object and its place in the
// hierarchy. Poses, matrices and point conversions are internal calls; directions, world Euler
// angles, translation, rotation by angles and look-at are computed here from them. Angles given
// to the managed rotations are degrees; the native rotations take radians. Enumerating a transform
// visits its children in index order, reading the count anew at every step.
using System.Collections;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public class Transform : Component, IEnumerable
    {
        // Space selectors of the translations and rotations.
        public const int WorldSpace = 0;
        public const int SelfSpace = 1;
        const float DegreesToRadians = 0.017453292f;

        protected Transform() {}

        public Vector3 PositionGetter() { Vector3 value; INTERNAL_get_position(out value); return value; }
        public void PositionSetter(Vector3 value) { INTERNAL_set_position(ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_get_position(out Vector3 value);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_set_position(ref Vector3 value);

        public Vector3 LocalPositionGetter() { Vector3 value; INTERNAL_get_localPosition(out value); return value; }
        public void LocalPositionSetter(Vector3 value) { INTERNAL_set_localPosition(ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_get_localPosition(out Vector3 value);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_set_localPosition(ref Vector3 value);

        public Vector3 EulerAnglesGetter() { return RotationGetter().EulerAnglesGetter(); }
        public void EulerAnglesSetter(Vector3 degrees) { RotationSetter(Quaternion.FromEulerDegrees(degrees)); }

        public Vector3 LocalEulerAnglesGetter() { Vector3 value; INTERNAL_get_localEulerAngles(out value); return value; }
        public void LocalEulerAnglesSetter(Vector3 value) { INTERNAL_set_localEulerAngles(ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_get_localEulerAngles(out Vector3 value);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_set_localEulerAngles(ref Vector3 value);

        public Vector3 RightGetter() { return RotationGetter() * Vector3.AxisX; }
        public void RightSetter(Vector3 value) { RotationSetter(Quaternion.FromToRotation(Vector3.AxisX, value)); }
        public Vector3 UpGetter() { return RotationGetter() * Vector3.AxisY; }
        public void UpSetter(Vector3 value) { RotationSetter(Quaternion.FromToRotation(Vector3.AxisY, value)); }
        public Vector3 ForwardGetter() { return RotationGetter() * Vector3.AxisZ; }
        public void ForwardSetter(Vector3 value) { RotationSetter(Quaternion.LookRotation(value)); }

        public Quaternion RotationGetter() { Quaternion value; INTERNAL_get_rotation(out value); return value; }
        public void RotationSetter(Quaternion value) { INTERNAL_set_rotation(ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_get_rotation(out Quaternion value);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_set_rotation(ref Quaternion value);

        public Quaternion LocalRotationGetter() { Quaternion value; INTERNAL_get_localRotation(out value); return value; }
        public void LocalRotationSetter(Quaternion value) { INTERNAL_set_localRotation(ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_get_localRotation(out Quaternion value);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_set_localRotation(ref Quaternion value);

        public Vector3 LocalScaleGetter() { Vector3 value; INTERNAL_get_localScale(out value); return value; }
        public void LocalScaleSetter(Vector3 value) { INTERNAL_set_localScale(ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_get_localScale(out Vector3 value);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_set_localScale(ref Vector3 value);

        // The local pose and activity in one engine call, with whether `behaviour` (null: none) is
        // live and enabled: the reads a change watcher makes per transform and frame. False, with the
        // state untouched, when the transform is destroyed.
        public bool GetWatchState(Behaviour behaviour, out TransformWatchState state) { return INTERNAL_CALL_GetWatchState(this, behaviour, out state); }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool INTERNAL_CALL_GetWatchState(Transform self, Behaviour behaviour, out TransformWatchState state);

        // Places count points of the transform's local space into the space worldToSpace maps the
        // world into (placed[i] = localToSpace.TransformPointAffine(points[i]), localToSpace being
        // worldToSpace * LocalToWorldMatrixGetter()) and gives that product: one engine call for the
        // matrices and the arithmetic an interface panel does for every moved widget.
        public void PlacePoints(ref Matrix4x4 worldToSpace, Vector3[] points, Vector3[] placed, int count, out Matrix4x4 localToSpace)
        {
            INTERNAL_CALL_PlacePoints(this, ref worldToSpace, points, placed, count, out localToSpace);
        }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_PlacePoints(Transform self, ref Matrix4x4 worldToSpace, Vector3[] points, Vector3[] placed, int count, out Matrix4x4 localToSpace);

        public extern Transform parent
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public Matrix4x4 WorldToLocalMatrixGetter() { Matrix4x4 value = new Matrix4x4(); INTERNAL_get_worldToLocalMatrix(out value); return value; }
        public Matrix4x4 LocalToWorldMatrixGetter() { Matrix4x4 value = new Matrix4x4(); INTERNAL_get_localToWorldMatrix(out value); return value; }
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_get_worldToLocalMatrix(out Matrix4x4 value);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_get_localToWorldMatrix(out Matrix4x4 value);

        // Along the transform's own axes (rotated, not scaled) unless space is WorldSpace.
        public void TranslateBy(Vector3 translation, int space)
        {
            if (space != WorldSpace)
                PositionSetter(PositionGetter() + TransformDirection(translation));
            else
                PositionSetter(PositionGetter() + translation);
        }

        public void TranslateBy(Vector3 translation) { TranslateBy(translation, SelfSpace); }
        public void TranslateBy(float x, float y, float z, int space) { TranslateBy(new Vector3(x, y, z), space); }
        public void TranslateBy(float x, float y, float z) { TranslateBy(new Vector3(x, y, z), SelfSpace); }

        // Along relativeTo's axes when it is a live object, else along the world axes.
        public void TranslateRelativeTo(Vector3 translation, Transform relativeTo)
        {
            if (relativeTo)
                PositionSetter(PositionGetter() + relativeTo.TransformDirection(translation));
            else
                PositionSetter(PositionGetter() + translation);
        }

        public void TranslateRelativeTo(float x, float y, float z, Transform relativeTo) { TranslateRelativeTo(new Vector3(x, y, z), relativeTo); }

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

        public void RotateByEuler(Vector3 eulerAngles) { RotateByEuler(eulerAngles, SelfSpace); }
        public void RotateByEuler(float x, float y, float z, int space) { RotateByEuler(new Vector3(x, y, z), space); }
        public void RotateByEuler(float x, float y, float z) { RotateByEuler(new Vector3(x, y, z), SelfSpace); }

        public void RotateAboutAxis(Vector3 axis, float angle, int space)
        {
            if (space == SelfSpace)
                axis = TransformDirection(axis);
            RotateAroundInternal(axis, angle * DegreesToRadians);
        }

        public void RotateAboutAxis(Vector3 axis, float angle) { RotateAboutAxis(axis, angle, SelfSpace); }

        // Moves the position about the point and turns the orientation by the same angle.
        public void RotateAround(Vector3 point, Vector3 axis, float angle)
        {
            Vector3 position = PositionGetter();
            Quaternion rotation = Quaternion.AngleAxis(angle, axis);
            PositionSetter(point + rotation * (position - point));
            RotateAroundInternal(axis, angle * DegreesToRadians);
        }

        public void LookAt(Transform target)
        {
            if (target)
                LookAt(target.PositionGetter(), Vector3.AxisY);
        }

        public void LookAt(Transform target, Vector3 worldUp)
        {
            if (target)
                LookAt(target.PositionGetter(), worldUp);
        }

        public void LookAt(Vector3 worldPosition) { LookAt(worldPosition, Vector3.AxisY); }
        public void LookAt(Vector3 worldPosition, Vector3 worldUp) { INTERNAL_CALL_LookAt(this, ref worldPosition, ref worldUp); }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_LookAt(Transform self, ref Vector3 worldPosition, ref Vector3 worldUp);

        public Vector3 TransformDirection(Vector3 direction) { Vector3 value; INTERNAL_CALL_TransformDirection(this, ref direction, out value); return value; }
        public Vector3 TransformDirection(float x, float y, float z) { return TransformDirection(new Vector3(x, y, z)); }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_TransformDirection(Transform self, ref Vector3 direction, out Vector3 value);

        public Vector3 InverseTransformDirection(Vector3 direction) { Vector3 value; INTERNAL_CALL_InverseTransformDirection(this, ref direction, out value); return value; }
        public Vector3 InverseTransformDirection(float x, float y, float z) { return InverseTransformDirection(new Vector3(x, y, z)); }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_InverseTransformDirection(Transform self, ref Vector3 direction, out Vector3 value);

        public Vector3 TransformPoint(Vector3 position) { Vector3 value; INTERNAL_CALL_TransformPoint(this, ref position, out value); return value; }
        public Vector3 TransformPoint(float x, float y, float z) { return TransformPoint(new Vector3(x, y, z)); }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_TransformPoint(Transform self, ref Vector3 position, out Vector3 value);

        public Vector3 InverseTransformPoint(Vector3 position) { Vector3 value; INTERNAL_CALL_InverseTransformPoint(this, ref position, out value); return value; }
        public Vector3 InverseTransformPoint(float x, float y, float z) { return InverseTransformPoint(new Vector3(x, y, z)); }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_InverseTransformPoint(Transform self, ref Vector3 position, out Vector3 value);

        public extern Transform root { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public extern int childCount { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        // Children whose reparenting is refused stay where they are.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void DetachChildren();

        // A descendant by name or "/"-separated path, or null.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Transform Find(string name);

        public Transform FindChildByName(string name) { return Find(name); }

        public Vector3 LossyScaleGetter() { Vector3 value; INTERNAL_get_lossyScale(out value); return value; }
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_get_lossyScale(out Vector3 value);

        // True also for the transform itself.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern bool IsChildOf(Transform parent);

        public extern bool hasChanged
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public IEnumerator GetEnumerator() { return new TransformChildEnumerator(this); }

        public void RotateAroundInternal(Vector3 axis, float angle) { INTERNAL_CALL_RotateAround(this, ref axis, angle); }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_RotateAround(Transform self, ref Vector3 axis, float angle);

        public void RotateAroundLocal(Vector3 axis, float angle) { INTERNAL_CALL_RotateAroundLocal(this, ref axis, angle); }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_RotateAroundLocal(Transform self, ref Vector3 axis, float angle);

        // Raises TarnuException "Transform child out of bounds" outside 0..childCount-1.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Transform GetChild(int index);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern int GetChildCount();
    }

    public sealed class TransformChildEnumerator : IEnumerator
    {
        Transform outer;
        int currentIndex = -1;

        public TransformChildEnumerator(Transform outer) { this.outer = outer; }

        public object Current { get { return outer.GetChild(currentIndex); } }

        public bool MoveNext()
        {
            int childCount = outer.childCount;
            return ++currentIndex < childCount;
        }

        public void Reset() { currentIndex = -1; }
    }
}
