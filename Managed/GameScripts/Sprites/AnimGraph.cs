// The stored description of one character's animation states: the node definitions with their
// links and the list of event names. Only those two travel in the graph's stream; the fields that
// hold engine objects and run-time state are rebuilt where the graph plays.
using System;
using System.Collections.Generic;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Sprites
{
    [Serializable]
    public partial class AnimGraph
    {
        [NonSerialized] public SpriteSetSwap spriteSetSwap;
        public string lastEvent;
        [NonSerialized] public SpriteAnimation animation;
        [NonSerialized] public SpriteRenderer renderer;
        [NonSerialized] public Transform transform;
        [NonSerialized] public Action onStarted;
        [NonSerialized] public Action onFinished;
        [NonSerialized] EffectSpritePool pool;
        [NonSerialized] public SpriteClipNode currentNode;
        public List<AnimGraphNode> nodes;
        public List<string> eventNames;
        public string path;
        public bool colorLocked;
        public int graphRowId;
        public float effectSize;
        public float freezeTime;

        public static EffectMaterialSet effectMaterials;

        public AnimGraph()
        {
            effectSize = 1.0f;
            nodes = new List<AnimGraphNode>();
            eventNames = new List<string> { AnimGraphConstants.NoEvent };
        }

        public string GetPath() { return path; }
        public void SetPath(string value) { path = value; }

        public void BeforeSave()
        {
            foreach (AnimGraphNode node in nodes)
                node.BeforeSave();
        }

        public void AfterLoad()
        {
            foreach (AnimGraphNode node in nodes)
                node.AfterLoad();
        }

        // Links that led to the node stay, with no target.
        public void RemoveNode(AnimGraphNode node)
        {
            nodes.Remove(node);
            foreach (AnimGraphNode other in nodes)
                foreach (AnimGraphLink link in other.links.Values)
                    if (link.target == node)
                        link.target = null;
        }

        public void RemoveNodeAt(int index) { RemoveNode(nodes[index]); }

        // The graph stored at the resource path, restored anew on every call (no cache).
        public static AnimGraph Load(string resourcePath)
        {
            var asset = Resources.LoadByPath(resourcePath) as AnimGraphAsset;
            AnimGraph graph = asset != null ? asset.Restore() : null;
            if (graph != null)
                graph.path = resourcePath;
            return graph;
        }

        public float GetCurrentStateDuration() { return currentNode != null ? currentNode.GetStateDuration() : 0.0f; }
    }
}
