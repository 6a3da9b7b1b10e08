// What a watcher of a transform reads every frame to tell whether it moved or showed: the local
// pose, whether the transform's game object is active in the hierarchy and whether the behaviour
// named in the read is live and enabled. Filled by Transform.GetWatchState in one engine call.
namespace TarnuEngine
{
    public struct TransformWatchState
    {
        public Vector3 localPosition;
        public Quaternion localRotation;
        public Vector3 localScale;
        public bool activeInHierarchy;
        // Both false when no behaviour was named; a destroyed one is not live.
        public bool behaviourLive;
        public bool behaviourEnabled;
    }
}
