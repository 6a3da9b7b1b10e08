// What a watcher of a transform reads every frame to tell whether it moved or showed: the local
// pose, whether the transform's game object is active in the hierarchy and whether the behaviour
// named in the read is enabled. Filled by Transform.GetWatchState in one engine call.
namespace TarnuEngine
{
    public struct TransformWatchState
    {
        public Vector3 localPosition;
        public Quaternion localRotation;
        public Vector3 localScale;
        public bool activeInHierarchy;
        // False when no behaviour was named, or it is destroyed.
        public bool behaviourEnabled;
    }
}
