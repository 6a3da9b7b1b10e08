// Reads the text description of an animation graph into the graph, its node definitions and links:
//     # a comment runs to the end of the line
//     node <name> clip|plain       a sprite clip node or a plain (non-playable) node
//       key <column>               the actor animation table column naming its clip
//       handover <clip name>       the clip it hands to the node entered after it
//       tint <r> <g> <b> <a>       (clip nodes) the tint, white by default
//       tintMode <0-3>  repeat <true|false>  fractional <true|false>
//       minDuration <seconds>  finishDelay <seconds>
//       link <event> <target node> [minTime <s>] [interruptible <true|false>] [fade <s>]
//     end
//     event <name>                 an event name of the graph (its default key is always first)
// Links may name nodes described later. Refusals name the file and line.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using GameScripts.Sprites;
using TarnuEngine;

namespace AnimGraphTool
{
    public sealed class GraphDescriptionError : Exception
    {
        public GraphDescriptionError(string message) : base(message) {}
    }

    public sealed class GraphDescription
    {
        sealed class PendingLink
        {
            public AnimGraphNode from;
            public string eventName, target;
            public string[] words;
            public int line;
        }

        readonly string file;
        int line;
        readonly AnimGraph graph = new AnimGraph();
        readonly Dictionary<string, AnimGraphNode> named = new Dictionary<string, AnimGraphNode>();
        readonly List<PendingLink> links = new List<PendingLink>();

        GraphDescription(string file) { this.file = file; }

        public static AnimGraph Read(string path)
        {
            var description = new GraphDescription(path);
            description.Parse(File.ReadAllLines(path));
            return description.graph;
        }

        public static AnimGraph Parse(string name, string text)
        {
            var description = new GraphDescription(name);
            description.Parse(text.Split('\n'));
            return description.graph;
        }

        void Parse(string[] lines)
        {
            AnimGraphNode node = null;
            int nodeLine = 0;
            for (line = 1; line <= lines.Length; line++)
            {
                string[] words = Words(lines[line - 1]);
                if (words.Length == 0)
                    continue;
                if (node == null)
                {
                    if (words[0] == "node")
                    {
                        node = StartNode(words);
                        nodeLine = line;
                    }
                    else if (words[0] == "event" && words.Length == 2)
                        graph.eventNames.Add(words[1]);
                    else
                        Fail("expected 'node <name> clip|plain' or 'event <name>', found '" + words[0] + "'");
                }
                else if (words[0] == "end" && words.Length == 1)
                    node = null;
                else
                    ReadNodeLine(node, words);
            }
            if (node != null)
            {
                line = nodeLine;
                Fail("the node has no 'end' (truncated)");
            }
            line = lines.Length;
            if (graph.nodes.Count == 0)
                Fail("the graph has no node");
            foreach (PendingLink link in links)
                AddLink(link);
            graph.BeforeSave();
        }

        static string[] Words(string text)
        {
            int comment = text.IndexOf('#');
            if (comment >= 0)
                text = text.Substring(0, comment);
            return text.Split(new[] { ' ', '\t', '\r' }, StringSplitOptions.RemoveEmptyEntries);
        }

        AnimGraphNode StartNode(string[] words)
        {
            if (words.Length != 3 || (words[2] != "clip" && words[2] != "plain"))
                Fail("expected 'node <name> clip|plain'");
            if (named.ContainsKey(words[1]))
                Fail("the node '" + words[1] + "' is described twice");
            AnimGraphNode node = words[2] == "clip" ? new SpriteClipNode() : new AnimGraphNode();
            named.Add(words[1], node);
            graph.nodes.Add(node);
            return node;
        }

        void ReadNodeLine(AnimGraphNode node, string[] words)
        {
            var clip = node as SpriteClipNode;
            string keyword = words[0];
            if (keyword == "key" && words.Length == 2)
                node.SetKeyColumn(words[1]);
            else if (keyword == "handover" && words.Length == 2)
                node.handoverClip = words[1];
            else if (keyword == "link" && words.Length >= 3)
                links.Add(new PendingLink { from = node, eventName = words[1], target = words[2], words = words, line = line });
            else if (clip == null)
                Fail("a plain node takes only key, handover and link, not '" + keyword + "'");
            else if (keyword == "tint" && words.Length == 5)
                clip.tint = new Color(Number(words[1]), Number(words[2]), Number(words[3]), Number(words[4]));
            else if (keyword == "tintMode" && words.Length == 2)
            {
                clip.tintMode = (int)Number(words[1]);
                if (clip.tintMode < 0 || clip.tintMode > 3 || clip.tintMode != Number(words[1]))
                    Fail("the tint mode must be 0, 1, 2 or 3");
            }
            else if (keyword == "repeat" && words.Length == 2)
                clip.repeat = Flag(words[1]);
            else if (keyword == "fractional" && words.Length == 2)
                clip.fractionalFrames = Flag(words[1]);
            else if (keyword == "minDuration" && words.Length == 2)
                clip.minDuration = Number(words[1]);
            else if (keyword == "finishDelay" && words.Length == 2)
                clip.finishDelay = Number(words[1]);
            else
                Fail("unknown or incomplete node line '" + keyword + "'");
        }

        void AddLink(PendingLink pending)
        {
            line = pending.line;
            AnimGraphNode target;
            if (!named.TryGetValue(pending.target, out target))
                Fail("the link '" + pending.eventName + "' leads to the unknown node '" + pending.target + "'");
            if (pending.from.links.ContainsKey(pending.eventName))
                Fail("the node has two links '" + pending.eventName + "'");
            AnimGraphLink link = pending.from.GetOrAddLink(pending.eventName);
            link.target = target;
            string[] words = pending.words;
            if (words.Length % 2 == 0)
                Fail("a link option has no value");
            for (int i = 3; i < words.Length; i += 2)
            {
                if (words[i] == "minTime")
                    link.minTime = Number(words[i + 1]);
                else if (words[i] == "interruptible")
                    link.interruptible = Flag(words[i + 1]);
                else if (words[i] == "fade")
                    link.fadeTime = Number(words[i + 1]);
                else
                    Fail("unknown link option '" + words[i] + "'");
            }
        }

        float Number(string word)
        {
            float value;
            if (!float.TryParse(word, NumberStyles.Float, CultureInfo.InvariantCulture, out value) || float.IsNaN(value) || float.IsInfinity(value))
                Fail("'" + word + "' is no number");
            return value;
        }

        bool Flag(string word)
        {
            if (word != "true" && word != "false")
                Fail("'" + word + "' is neither true nor false");
            return word == "true";
        }

        void Fail(string reason) { throw new GraphDescriptionError(file + ":" + line + ": " + reason); }
    }
}
