// The animation graphs of the game by resource path, each restored once and shared by every
// player built from it (Singleton<AnimGraphCache>). Graphs load only from the built-in resources.
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Sprites
{
    public class AnimGraphCache
    {
        public const string MissingGraphMessage = "No animation graph at the resource path ";

        public Dictionary<string, AnimGraph> graphs;

        public AnimGraphCache() { graphs = new Dictionary<string, AnimGraph>(); }

        // Null (logged) for a path that holds no readable graph; the failure is not cached.
        public AnimGraph GetGraph(string path)
        {
            AnimGraph graph;
            if (graphs.TryGetValue(path, out graph))
                return graph;
            var asset = Resources.LoadByPath(path) as AnimGraphAsset;
            graph = asset != null ? asset.Restore() : null;
            if (graph == null)
            {
                Debug.LogErrorMessage(MissingGraphMessage + path);
                return null;
            }
            graph.path = path;
            graphs.Add(path, graph);
            return graph;
        }

        // Null for a path without a graph.
        public SpriteAnimPlayer CreatePlayer(string path)
        {
            AnimGraph graph = GetGraph(path);
            return graph != null ? new SpriteAnimPlayer(graph) : null;
        }
    }
}
