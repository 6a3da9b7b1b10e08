// The engine data asset that ships one animation graph as its scrambled stream.
using System.Runtime.Serialization;
using TarnuEngine;

namespace GameScripts.Sprites
{
    public class AnimGraphAsset : ScriptableObject
    {
        public const string UnreadableMessage = "The animation graph asset is unreadable: ";

        public byte[] data;

        public void Store(AnimGraph graph) { data = AnimGraphStream.Encode(graph); }

        // A new graph from the stream; the asset's own bytes stay scrambled, so it can be restored
        // again. Null (logged) for a stream that cannot be read or holds no graph.
        public AnimGraph Restore()
        {
            try
            {
                return AnimGraphStream.Decode(data);
            }
            catch (SerializationException e)
            {
                Debug.LogErrorMessage(UnreadableMessage + name + ": " + e.Message);
                return null;
            }
        }
    }
}
