// The base node definition of an animation graph: named outgoing links (with their insertion order
// and layout), the configuration-table column that ties it to a clip, and the factory of its
// runtime node. A plain node is not playable: a runtime walks through it by its default link.
using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using TarnuEngine;

namespace GameScripts.Sprites
{
    [Serializable]
    public class AnimGraphNode
    {
        public string handoverClip;
        // Changed through the methods below (or by adding and removing keys): the players look links
        // up through a table beside it, rebuilt when the methods or the key count say it changed.
        public Dictionary<string, AnimGraphLink> links;
        [NonSerialized] AnimLinkTable linkTable;
        [NonSerialized] public List<string> linkNames;
        // Where the players' scans found this definition's runtime node in their node lists.
        [NonSerialized] internal int runtimeIndex;
        public string keyColumn;
        public float layoutWidth = 10.0f, layoutHeight = 10.0f;
        [NonSerialized] public Rect rect = new Rect(0, 0, 100, 50);
        public int selectedLink = -1;

        public AnimGraphNode()
        {
            links = new Dictionary<string, AnimGraphLink>();
            linkNames = new List<string>();
        }

        public string GetKeyColumn() { return keyColumn; }
        public void SetKeyColumn(string column) { keyColumn = column; }

        // The authoring hook; nothing here.
        public virtual void OnLayout(float x, float y, float width, float height) {}

        public virtual void Init(AnimGraph owner, int rowId) {}

        public virtual void BeforeSave()
        {
            foreach (AnimGraphLink link in links.Values)
                link.StoreRect();
        }

        // Appends the link names to the list as it is (twice called, they are there twice).
        public virtual void AfterLoad()
        {
            if (linkNames == null)
                linkNames = new List<string>();
            foreach (KeyValuePair<string, AnimGraphLink> entry in links)
                linkNames.Add(entry.Key);
            foreach (AnimGraphLink link in links.Values)
                link.RestoreRect();
        }

        public virtual void ClearSelectedTarget()
        {
            if (selectedLink == -1)
                return;
            int position = 0;
            foreach (AnimGraphLink link in links.Values)
                if (position++ == selectedLink)
                {
                    link.target = null;
                    return;
                }
        }

        // The link of the name as the dictionary holds it; false without a dictionary.
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public bool FindLink(string name, out AnimGraphLink link)
        {
            link = null;
            if (links == null)
                return false;
            if (linkTable == null || !linkTable.Describes(links))
                linkTable = new AnimLinkTable(links);
            return linkTable.TryGetValue(name, out link);
        }

        public virtual void Update() {}

        public virtual bool IsPlayable() { return false; }

        public virtual void AddLink(string name, AnimGraphNode target)
        {
            if (target == null || links.ContainsKey(name))
                return;
            links.Add(name, new AnimGraphLink { target = target });
            linkTable = null;
            LinkNames.Add(name);
        }

        public virtual AnimGraphLink GetOrAddLink(string name)
        {
            AnimGraphLink link;
            if (links.TryGetValue(name, out link))
                return link;
            link = new AnimGraphLink();
            links.Add(name, link);
            linkTable = null;
            LinkNames.Add(name);
            return link;
        }

        public virtual AnimNodeRuntime CreateRuntime() { return new AnimNodeRuntime(this); }

        public virtual void Play(string clipName) {}

        public virtual void LoadClip() {}

        public virtual void RemoveLink(string name)
        {
            if (!links.ContainsKey(name))
                return;
            LinkNames.Remove(name);
            selectedLink = -1;
            links.Remove(name);
            linkTable = null;
        }

        // Position 0 cannot be removed this way.
        public virtual void RemoveSelectedLink()
        {
            if (selectedLink == -1 || selectedLink == 0)
                return;
            int position = 0;
            foreach (string key in links.Keys)
            {
                if (position == selectedLink)
                {
                    links.Remove(key);
                    linkTable = null;
                    if (selectedLink < LinkNames.Count)
                        LinkNames.RemoveAt(selectedLink);
                    selectedLink = -1;
                    rect.HeightSetter(0);
                    return;
                }
                position++;
            }
        }

        // A restored node's list is rebuilt only by AfterLoad; until then operations start one.
        List<string> LinkNames
        {
            get
            {
                if (linkNames == null)
                    linkNames = new List<string>();
                return linkNames;
            }
        }
    }
}
