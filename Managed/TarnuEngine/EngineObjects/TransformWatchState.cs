// What a watcher of a transform reads every frame to tell whether it moved or showed: the local
// pose, whether the transform's game object is active in the hierarchy and whether the behaviour
// named in the read is live and enabled. Filled by Transform.GetWatchState in one engine call.
namespace TarnuEngine
{
    /// <summary>What a watcher of a transform reads every frame to tell whether it moved or showed (see Transform.GetWatchState).</summary>
    public struct TransformWatchState
    {
        /// <summary>The local position.</summary>
        public Vector3 localPosition;
        /// <summary>The local rotation.</summary>
        public Quaternion localRotation;
        /// <summary>The local scale.</summary>
        public Vector3 localScale;
        /// <summary>Whether the game object is active in the hierarchy.</summary>
        public bool activeInHierarchy;
        /// <summary>Whether the behaviour named in the read is a live object; false when none was named.</summary>
        public bool behaviourLive;
        /// <summary>Whether the behaviour named in the read is enabled; false when none was named.</summary>
        public bool behaviourEnabled;
    }
}
