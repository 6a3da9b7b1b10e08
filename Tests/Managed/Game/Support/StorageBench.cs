// The storage window's bench over the item bench: a 256-pixel atlas of icon frames, rest, idle and
// badge sprites; storage cells made in code (an animated icon, name label, badge, level label and
// marked frame, with a collider for scripted touches) under an equipment screen; the drag cursor; and
// the loopback test server that decodes the storage requests.
using System;
using System.Collections.Generic;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Common;
using GameScripts.Screens.Storage;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameScreenBench
{
    public sealed class StorageBench : IDisposable
    {
        public const int AtlasSize = 256;

        public readonly ItemBench items = new ItemBench();
        public readonly UISpriteAtlas atlas;
        readonly List<TarnuEngine.Object> made = new List<TarnuEngine.Object>();
        BenchServer server;
        int marks;

        public static GameEventHub Hub { get { return ItemBench.Hub; } }
        public GameObject Root { get { return items.bench.root; } }

        // The storage texts formatted with one argument read "T<N>|{0}", the others "T<N>".
        public static readonly int[] OneArgument = { 318, 1005, 5206, 5424, 5423, 5318, 5425 };
        public static readonly int[] NoArgument = { 5422, 5207 };

        public StorageBench()
        {
            foreach (int id in OneArgument)
                ItemBench.SetText(id, "T" + id.ToString(System.Globalization.CultureInfo.InvariantCulture) + "|{0}", 0);
            foreach (int id in NoArgument)
                ItemBench.SetText(id, "T" + id.ToString(System.Globalization.CultureInfo.InvariantCulture), GameEventHub.GeneralBit);
            atlas = MakeAtlas("storage atlas",
                Sprite("sword 1", 0, 0, 40, 24), Sprite("sword 2", 40, 0, 30, 30), Sprite("sword 3", 70, 0, 20, 10),
                Sprite("potion 1", 0, 40, 16, 16), Sprite("slot-rest", 0, 64, 32, 32), Sprite("idle", 32, 64, 32, 32),
                Sprite("badge3", 64, 64, 8, 8), Sprite("badge5", 72, 64, 8, 8), Sprite("Marker", 80, 64, 8, 8));
        }

        public static SpriteEntry Sprite(string name, float x, float y, float width, float height)
        {
            var outer = new Rect(x, y, width, height);
            return new SpriteEntry { name = name, outer = outer, inner = outer };
        }

        // An atlas over a 256-pixel texture of the sample's sprite shader.
        public UISpriteAtlas MakeAtlas(string name, params SpriteEntry[] sprites)
        {
            Shader shader = Shader.Find("UI/Sprite");
            Assert.IsNotNull(shader, "the sample's sprite shader");
            var material = new Material(shader);
            var texture = new Texture2D(AtlasSize, AtlasSize);
            material.MainTextureSetter(texture);
            made.Add(material);
            made.Add(texture);
            var madeAtlas = items.Child(name).AddComponentOfType<UISpriteAtlas>();
            madeAtlas.SetSpriteList(new List<SpriteEntry>(sprites));
            madeAtlas.SetMaterial(material);
            return madeAtlas;
        }

        // An image widget of the atlas with a frame animation on its object.
        public UISpriteFrameAnimation Animation(GameObject parent, string sprite)
        {
            var image = UIKitTools.AddWidget<UIImageWidget>(parent);
            image.SetAtlas(atlas);
            image.SetSpriteName(sprite);
            var animation = image.GameObjectGetter().AddComponentOfType<UISpriteFrameAnimation>();
            animation.idleSprite = "idle";
            return animation;
        }

        // A storage cell 50 units square under the parent.
        public ItemSlotCell Cell(GameObject parent, string name, EquipmentScreen owner)
        {
            GameObject holder = UIKitTools.AddChild(parent);
            holder.name = name;
            holder.AddComponentOfType<BoxCollider>().SizeSetter(new Vector3(50f, 50f, 1f));
            var cell = holder.AddComponentOfType<ItemSlotCell>();
            cell.icon = Animation(holder, "slot-rest");
            cell.nameLabel = UIKitTools.AddWidget<UITextWidget>(holder);
            cell.subIcon = UIKitTools.AddWidget<UIImageWidget>(holder);
            cell.subIcon.SetAtlas(atlas);
            cell.countObject = UIKitTools.AddWidget<UITextWidget>(holder).GameObjectGetter();
            GameObject frame = UIKitTools.AddChild(holder);
            frame.name = "marked";
            cell.frameObject = frame.transform;
            cell.owner = owner;
            return cell;
        }

        // An equipment screen (disabled until the test enables it) with a storage grid of cells.
        public EquipmentScreen Screen(int cellCount)
        {
            GameObject holder = items.Child("equipment screen");
            holder.active = false;
            var screen = holder.AddComponentOfType<EquipmentScreen>();
            screen.cells = new ItemSlotCell[cellCount];
            for (int i = 0; i < cellCount; i++)
                screen.cells[i] = Cell(holder, "cell " + i, screen);
            screen.moneyLabel = UIKitTools.AddWidget<UITextWidget>(holder);
            screen.counterLabel = UIKitTools.AddWidget<UITextWidget>(holder);
            return screen;
        }

        // The live drag cursor: an image of the atlas with a frame animation and a marker child.
        public DragCursor Cursor(GameObject parent)
        {
            GameObject holder = UIKitTools.AddChild(parent);
            holder.name = "drag cursor";
            var image = holder.AddComponentOfType<UIImageWidget>();
            image.SetAtlas(atlas);
            image.SetSpriteName("idle");
            holder.AddComponentOfType<UISpriteFrameAnimation>();
            GameObject marker = UIKitTools.AddChild(holder);
            marker.name = DragCursor.MarkerChildName;
            var markerImage = marker.AddComponentOfType<UIImageWidget>();
            markerImage.SetAtlas(atlas);
            markerImage.SetSpriteName("Marker");
            var cursor = holder.AddComponentOfType<DragCursor>();
            ScriptedInput.Frame();
            return cursor;
        }

        // The test server decoding the storage requests, connected.
        public BenchServer Server()
        {
            if (server == null)
            {
                server = items.bench.StartServer();
                server.Connect();
            }
            return server;
        }

        // The first fields of each request of the id, once count of them arrived (absent fields are 0).
        public List<int[]> Requests(int id, int count, int fields)
        {
            var found = new List<int[]>();
            foreach (BenchRequest request in Server().WaitFor(id, count))
            {
                var values = new int[fields];
                for (int i = 0; i < fields; i++)
                    values[i] = int.Parse(request.Field(i + 1) ?? "0", System.Globalization.CultureInfo.InvariantCulture);
                found.Add(values);
            }
            return found;
        }

        // Requests of the id received so far: a trigger sent after them has arrived, so has
        // everything sent before it.
        public int CountRequests(int id)
        {
            Server().Trigger(BenchServer.PushHeartbeatReply);
            Server().WaitFor(BenchServer.PushHeartbeatReply, ++marks);
            return Server().Requests().FindAll(r => r.id == id).Count;
        }

        public void Dispose()
        {
            if (server != null)
                server.Dispose();
            DragCursor.current = null;
            items.Dispose();
            foreach (TarnuEngine.Object thing in made)
                if (thing != null)
                    TarnuEngine.Object.DestroyImmediateDefault(thing);
        }
    }
}
