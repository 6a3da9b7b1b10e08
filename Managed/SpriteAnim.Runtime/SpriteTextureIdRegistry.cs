// Small sequential ids for textures (from 1), used by sprites and the draw-order key instead of the
// texture object. The depth-sorted key holds 13 bits, so ids stop at 8191: a further texture is
// logged and gets 0. Ids are never released.
using System.Collections.Generic;
using TarnuEngine;

namespace SpriteAnim
{
    public class SpriteTextureIdRegistry
    {
        public const uint LastId = 8191;

        public static readonly SpriteTextureIdRegistry Instance = new SpriteTextureIdRegistry();

        readonly Dictionary<int, uint> ids = new Dictionary<int, uint>();
        uint nextId = 1;

        public uint GetId(Object value) { return value != null ? GetIdOfInstance(value.InstanceIdGetter()) : 0; }

        public uint GetIdOfInstance(int instanceId)
        {
            uint id;
            if (ids.TryGetValue(instanceId, out id))
                return id;
            if (nextId > LastId)
            {
                Debug.LogErrorMessage(SpriteAnimConstants.TextureIdOverflowMessage);
                return 0;
            }
            id = nextId++;
            ids[instanceId] = id;
            return id;
        }
    }
}
